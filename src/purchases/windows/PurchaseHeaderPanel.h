#pragma once

#include "platform/widgets/Kit.h"
#include "purchases/rules/Purchase.h"

namespace bx {

/// The boxes above the lines of a purchase. It stores nothing.
class PurchaseHeaderPanel : public QWidget {
public:
    PurchaseHeaderPanel(Context& context, const PurchaseHeader& header);

    /// What the boxes hold. A date that is none takes the focus and throws.
    PurchaseHeader header();
    bool hasCreditor() const { return creditor_ != 0; }
    RelationNr creditor() const { return creditor_; }
    PurchaseStatus status() const { return DataCombo0->key().toCode<PurchaseStatus>(); }
    /// For new lines.
    int proposedProject() const { return project_->key().toInt(); }

    void showNumber(PurchaseNr number);
    void lockPeriod(bool locked);

    PickList* const DataCombo0 = new PickList("DataCombo0");
    QPushButton* const Command1 = button("Command1", "Command1", "De gegevens boven de regels opslaan");

private:
    void layOut();
    void showCreditor(const Creditor& creditor);
    void CmdShowListFactAdres_Click();
    void CmdGetDate_Click();

    Context& context_;
    RelationNr creditor_ = 0;

    QLineEdit* creditorNumber_ = shownOnly(narrow(textBox("TxtFields_11"), 7));
    QPushButton* CmdShowListFactAdres =
        button("CmdShowListFactAdres", "&Kies Crediteur", "Selecteer ander factuuradres");
    MemoBox* name_ = new MemoBox("TxtFields_6", 2);
    QLineEdit* address_ = textBox("TxtFields_0", 150);
    QLineEdit* place_ = textBox("TxtFields_9", 150);
    QLineEdit* reference_ = textBox("TxtFields_7", 100);
    DateBox* date_ = new DateBox("TxtFields_3");
    QToolButton* CmdGetDate = iconButton("CmdGetDate", "calendar", "Kies de datum");
    QLineEdit* period_ = textBox("TxtFields_10", 100);
    QLineEdit* branch_ = textBox("TxtFields_5", 20);
    QLineEdit* txtFactNr = shownOnly(textBox("txtFactNr"));
    PickList* project_ = new PickList("DataCombo2_1");
};

}  // namespace bx
