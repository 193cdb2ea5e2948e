#pragma once

#include "platform/Locale.h"
#include "platform/RowSet.h"
#include "platform/widgets/TypeAhead.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTime>

namespace bx {

// Boxes that hold a typed value. Their own signals report what the user does, never what code fills in.

/// What a number box makes of a typed character: digits and "-" pass, "." and "," become the decimal separator, and
/// anything else gives the null character.
QChar NumericKeyFilter(QChar typed);
/// For the day, month and year boxes of a date: digits pass, a separator or Enter gives '\r' (on to the next box).
QChar DateKeyFilter(QChar typed);

/// A right-aligned number. A value set from code stays exact, however it is shown, until the user types. When its
/// window cancels, typed text that is no number gives way to what code showed last.
class NumberBox : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberBox(const QString& name, NumberFormat format = NumberFormat::Plain);

    /// Null leaves the box empty.
    void setValue(const Value& value);
    /// Empty is 0. Text that is no number takes the focus and throws; an absurd amount throws too.
    Decimal value();
    /// Nothing when the box is empty or holds no number.
    std::optional<Decimal> typedValue() const;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    NumberFormat format_;
    std::optional<Decimal> exact_;
    QString held_;  ///< what code showed last
    std::optional<Decimal> heldExact_;
};

/// Several lines of text, which go in and out with CR LF. Tab moves on.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoBox(const QString& name, int visibleLines = 3);

    void setText(const QString& text);
    QString text() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void edited();

private:
    int visibleLines_;
    bool filling_ = false;
};

/// A date or a time, typed as free text the way a user writes it, and read when the box is left, when Enter is pressed
/// or when its value is asked for. Text that is no such value brings back the former value whole, with a message, and
/// the focus stays in the box; when its window cancels instead, the former value comes back without a word. The arrow
/// keys step the part of the value that the cursor stands in. The whole text is selected whenever the box gets the
/// focus, and by a click into a whole value, so that typing replaces it.
class MomentBox : public QLineEdit {
    Q_OBJECT

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    /// `sample` is as wide as the widest value shown; `characters` are those that may be typed besides digits.
    MomentBox(const QString& name, QString sample, QString characters);

    /// The text of the value held; empty when it is empty.
    virtual QString heldText() const = 0;
    /// Why typed text is no value; nothing when it is one, or empty.
    virtual std::optional<QString> refusal(const QString& typed) const = 0;
    /// Takes typed text as the value and reports the change, giving nothing; or keeps the value and gives the
    /// complaint. That is empty when the window has refused the value, put another in its place and said why.
    virtual std::optional<QString> take(const QString& typed) = 0;
    /// Steps part `part` of the value (0 is its first), as the arrows do.
    virtual void stepPart(int part, int steps) = 0;

    /// Takes what the user has typed. When it is no value, the former one comes back, and the complaint is thrown
    /// with the focus in the box, or shown when `throwing` is false, which then gives false.
    bool takeTyped(bool throwing);
    /// Shows the value held, from code.
    void showHeld();

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void step(int steps);
    void dropTyped();

    QString sample_;
    QString characters_;
    bool justRefused_ = false;
};

/// A date with a drop-down calendar. It takes "20-11-2026", "20/11/2026", "5-3-2027", "20112026" and "201126", in the
/// locale's order of day and month, in the years 1900 to 2099. A window that answers a typed date with another one
/// refuses it, as the box refuses text that is no date: the focus stays, and no button or Enter acts on it.
class DateBox : public MomentBox {
    Q_OBJECT

public:
    explicit DateBox(const QString& name);

    /// Lets the box be empty: the arrows and the calendar then start from `start`.
    void allowEmpty(QDate start);
    /// From code: no signal. Invalid empties the box.
    void setValue(QDate date);
    /// Invalid when the box is empty. Typed text that is no date brings back the former date and throws.
    QDate value();
    /// As if the user had picked the date from the calendar.
    void pick(QDate date);
    /// Whether the box offers a calendar of its own; off where a button beside it does.
    void setCalendarPopup(bool offered);

signals:
    /// A finished date: picked, stepped, or typed and left. Invalid when the box has been emptied.
    void edited(QDate date);

protected:
    QString heldText() const override;
    std::optional<QString> refusal(const QString& typed) const override;
    std::optional<QString> take(const QString& typed) override;
    void stepPart(int part, int steps) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showCalendar();
    void hold(QDate date);

    QAction* calendar_;
    QDate held_;
    QDate start_;
    bool emptyAllowed_ = false;
};

/// A time of day as HH:mm. It takes "9:05", "09:05", "9.05", "0905", "905" and "9".
class TimeBox : public MomentBox {
    Q_OBJECT

public:
    explicit TimeBox(const QString& name);

    void setValue(QTime time);
    /// Typed text that is no time brings back the former time and throws.
    QTime value();

signals:
    void edited(QTime time);

protected:
    QString heldText() const override;
    std::optional<QString> refusal(const QString& typed) const override;
    std::optional<QString> take(const QString& typed) override;
    void stepPart(int part, int steps) override;

private:
    void hold(QTime time);

    QTime held_{0, 0};
};

/// A drop-down list that shows a text and stands for a key. A key that the list lacks is kept, so that it survives a
/// save, until the user picks another. Typing picks the first entry that begins with what is typed, in the list and
/// in the box alike, and none where no entry does (TypeAhead).
class PickList : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(bool readOnly MEMBER readOnly_)

public:
    explicit PickList(const QString& name);

    /// The key stays what it was; at first nothing is picked.
    void setRows(RowSet rows, const QString& keyColumn, const QString& textColumn);
    /// Entries that are their own key.
    void setTexts(const QStringList& texts);
    void setKey(const Value& key);
    Value key() const;
    /// The row of the picked entry, or null.
    const Row* current() const;
    const RowSet& rows() const { return rows_; }

    QSize minimumSizeHint() const override;
    void showPopup() override;
    void hidePopup() override;
    /// Takes the focus and drops the list down, once its window has the keyboard: while a list is dropped down, the
    /// window cannot get it, and would tell its boxes nothing of the focus afterwards, so that none selects.
    void dropDown();

signals:
    void picked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Whether the key goes on with what is being typed, or starts it.
    bool typesAhead(const QString& typed) const;
    /// The first entry that begins with the text, or -1.
    int findTyped(const QString& typed) const;

    RowSet rows_;
    TypeAhead typed_;
    QString keyColumn_;
    Value unlistedKey_;
    bool readOnly_ = false;
    bool justClosed_ = false;
    bool filling_ = false;
    bool dropsWhenActive_ = false;
};

}  // namespace bx
