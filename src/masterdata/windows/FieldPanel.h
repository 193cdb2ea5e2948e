#pragma once

#include "masterdata/rules/Screen.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// How a field's numbers are shown, in the panel and in the grid above it.
NumberFormat formatOf(const ScreenField& field);

/// One row of a master table as boxes side by side, each as wide as its column in the grid. It also carries the
/// values of the hidden fields.
class FieldPanel : public QWidget {
    Q_OBJECT

public:
    explicit FieldPanel(const Screen& screen);

    void FillDetails(const Row& row);
    /// Changes one field, as if the user had.
    void enter(const QString& column, const Value& value);
    /// An empty number is Null; text that is no number throws.
    Row input() const;
    /// The row as it was filled in, with what enter() has changed.
    const Row& shown() const { return shown_; }
    /// Whether the user has changed anything since the panel was filled.
    bool isTouched() const { return touched_; }

    void lockKey(bool locked);
    void focusFirstField();
    /// Puts the boxes, and then their buttons, behind `previous` in the tab order.
    void tabAfter(QWidget* previous);

signals:
    void edited();
    void selectionRequested(const QString& column);

private:
    struct Box {
        QString column;
        QWidget* control;
        std::function<void(const Value&)> show;
        std::function<Value()> read;
    };

    Box makeBox(const ScreenField& field, const QString& name);
    QWidget* addField(const ScreenField& field, const QString& name);
    void touch();

    QString keyColumn_;
    std::vector<Box> boxes_;
    QList<QPushButton*> CmdListing;
    Row shown_;
    bool touched_ = false;
};

}  // namespace bx
