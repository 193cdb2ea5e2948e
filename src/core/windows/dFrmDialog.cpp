#include "core/windows/dFrmDialog.h"

#include "platform/Text.h"

namespace bx {

dFrmDialog::dFrmDialog(QWidget* parent, const QString& caption, const QString& message, const QStringList& buttons)
    : Form("dFrmDialog", caption, parent) {
    for (int index = 0; index < buttons.size(); ++index) {
        buttons_ << button(element("CmdAction", index), buttons[index]);
        onClick(buttons_.last(), this, [this, index] {
            answer_ = index;
            accept();
        });
    }
    // Enter can mean nothing else, also after a value typed into one of its boxes.
    if (buttons_.size() == 1) setDefaultButton(buttons_.first());
    QHBoxLayout* buttonRow = row({stretch()});
    for (QPushButton* action : std::as_const(buttons_)) buttonRow->insertWidget(1, action);  // from right to left

    QLabel* text = paragraph("Label_0", withLf(message));
    text->setMinimumWidth(420);
    setLayout(column({row({top(picture("imgWarning", "warning", 32)), grow(text)}), entries_, stretch(), buttonRow}));
    layout()->setSpacing(12);
}

NumberBox* dFrmDialog::addNumber(Decimal value) {
    auto* box = selectingOnFocus(narrow(new NumberBox("TxtNum_0"), 10));
    box->setValue(value);
    entries_->addRow(box);
    boxes_ << box;
    return box;
}

QLineEdit* dFrmDialog::addText(const QString& text) {
    QLineEdit* box = textBox("Text1_0");
    box->setText(text);
    entries_->addRow(box);
    boxes_ << box;
    return box;
}

DateBox* dFrmDialog::addDate(const QString& caption, QDate date) {
    auto* box = new DateBox(element("DTPicker1", dates_));
    box->setValue(date);
    entries_->addRow(label(element("LblDate", dates_++), caption), box);
    boxes_ << box;
    return box;
}

int dFrmDialog::ask(int preset) {
    QList<QWidget*> tabOrder = boxes_;
    std::ranges::reverse_copy(buttons_, std::back_inserter(tabOrder));
    for (int index = 1; index < tabOrder.size(); ++index) setTabOrder(tabOrder[index - 1], tabOrder[index]);
    answer_ = preset;
    exec();
    return answer_;
}

void dFrmDialog::Form_Activate() {
    const auto preferred = std::ranges::find_if(buttons_, &QPushButton::isDefault);
    QWidget* first = preferred == buttons_.end() ? buttons_.first() : *preferred;
    boxes_.value(0, first)->setFocus(Qt::TabFocusReason);
}

void dFrmDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return reject();
    Form::keyPressEvent(event);
}

}  // namespace bx
