#pragma once

#include "platform/widgets/Kit.h"
#include "relations/rules/Numbers.h"

namespace bx {

/// The phone numbers and e-mail addresses of the card. Each change is stored at once, apart from the card itself.
class NumbersPanel : public QWidget {
public:
    explicit NumbersPanel(Database& db);

    /// 0 is a card that has not been saved, and so can have no numbers.
    void showCard(RelationNr relation);
    void setEditing(bool editing);

    /// Offers to store a new number that was only typed. False when the user wants it kept and it was refused.
    bool settleTypedNumber();
    /// False, after telling the user, when the card has that number already.
    bool add(const ContactNumber& number);
    /// That a number which the card has already was not added.
    void tellDouble();

private:
    bool CmdOKtel_Click();
    void CmdNewTel_Click();
    void CmdCancelTel_Click();
    void CmdDeleteTel_Click();
    void MSHFlexGrid1_Click();
    bool TxtTel_KeyPress(const QKeyEvent& key);
    void sLoadNumbers();
    void showSelected();
    void showMode();
    bool finishWrite(bool stored);

    Database& db_;
    RelationNr relation_ = 0;
    bool editing_ = false;
    /// The stored number that the boxes show; nothing while they hold a new one.
    std::optional<QString> original_;

    Grid* MSHFlexGrid1;
    QLineEdit* TxtTel;
    PickList* DataCombo3 = new PickList("DataCombo3");
    QWidget* FraTelefoon;
    QLabel* LblTekstTel = paragraph(
        "LblTekstTel", "U kunt telefoonnummers invoeren bij dit nieuwe adres nadat u de knop Opslaan heeft ingedrukt.");
};

}  // namespace bx
