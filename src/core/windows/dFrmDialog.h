#pragma once

#include "platform/widgets/Kit.h"

namespace bx {

/// A question with buttons of the caller's choice, and with the number, text or date boxes that it adds.
class dFrmDialog : public Form {
public:
    /// Button 0 stands rightmost. A single button is the default one.
    dFrmDialog(QWidget* parent, const QString& caption, const QString& message, const QStringList& buttons);

    QPushButton* CmdAction(int index) const { return buttons_.at(index); }
    NumberBox* addNumber(Decimal value);
    QLineEdit* addText(const QString& text);
    DateBox* addDate(const QString& caption, QDate date);

    /// The index of the button pressed; the close box and Escape give `preset`.
    int ask(int preset);

protected:
    void Form_Activate() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFormLayout* entries_ = form({});
    QList<QPushButton*> buttons_;
    QList<QWidget*> boxes_;
    int dates_ = 0;
    int answer_ = 0;
};

}  // namespace bx
