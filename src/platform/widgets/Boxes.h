#pragma once

#include "platform/Locale.h"
#include "platform/RowSet.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>

namespace bx {

// Boxes that hold a typed value. Their own signals report what the user does, never what code fills in.

/// What a number box makes of a typed character: digits and "-" pass, "." and "," become the decimal separator, and
/// anything else gives the null character.
QChar NumericKeyFilter(QChar typed);
/// For the day, month and year boxes of a date: digits pass, a separator or Enter gives '\r' (on to the next box).
QChar DateKeyFilter(QChar typed);

/// A right-aligned number. A value set from code stays exact, however it is shown, until the user types.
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

/// A date with a drop-down calendar.
class DateBox : public QDateEdit {
    Q_OBJECT

public:
    explicit DateBox(const QString& name);

    /// Lets the box be empty: Delete empties it, and any digit, arrow or the calendar starts again from `start`.
    void allowEmpty(QDate start);
    void setValue(QDate date);
    /// Invalid when the box is empty.
    QDate value();

signals:
    /// A finished date: picked, stepped, or typed and left.
    void edited(QDate date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool isEmpty() const { return start_.isValid() && date() == minimumDate(); }
    void takeDate(QDate now);

    QDate start_;
    QDate accepted_;  ///< comes back when a date is refused
    bool filling_ = false;
};

/// A time of day as HH:mm.
class TimeBox : public QTimeEdit {
    Q_OBJECT

public:
    explicit TimeBox(const QString& name);

    void setValue(QTime time);
    QTime value();

signals:
    void edited(QTime time);

private:
    bool filling_ = false;
};

/// A drop-down list that shows a text and stands for a key. A key that the list lacks is kept, so that it survives a
/// save, until the user picks another.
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

signals:
    void picked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    RowSet rows_;
    QString keyColumn_;
    Value unlistedKey_;
    bool readOnly_ = false;
    bool justClosed_ = false;
    bool filling_ = false;
};

}  // namespace bx
