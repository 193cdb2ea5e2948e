#pragma once

#include "platform/widgets/Kit.h"
#include "purchases/rules/Purchase.h"

namespace bx {

/// The boxes of one purchase line. It stores nothing: its owner works the buttons.
class PurchaseLineEditor : public QGroupBox {
public:
    /// `proposedProject` gives the project for a new line.
    PurchaseLineEditor(Database& db, std::function<int()> proposedProject);

    void proposeDefaultAccount();
    /// Offers the products. Until one is picked, the boxes keep most of the previous line.
    void SubNewDetail();
    void SubEditDetail(const PurchaseLine& line);
    bool isOpen() const { return !isHidden(); }
    /// Storing the open line again must replace it.
    void setStoredAs(int detailId) { detailId_ = detailId; }

    /// The line, when it may be stored; if not, the user has been told.
    std::optional<PurchaseLine> CheckRegel();

    QPushButton* const CmdAddDetail =
        button("CmdAddDetail_1", "Product &regel toevoegen", "Regel opslaan en nieuw product of dienst toevoegen");
    QPushButton* const CmdOKdet = button("CmdOKdet", "OK / &detail sluiten", "Regel opslaan detail sluiten");
    QPushButton* const CmdCancelRow = button("CmdCancelRow", "Annuleren", "Veranderingen annuleren");

private:
    void layOut();
    void offerProducts();
    void SubFillFields(const Row& product);
    void showAccount(AccountNr account);
    void showProject(int project);

    Database& db_;
    std::function<int()> proposedProject_;
    RowSet products_;
    int detailId_ = 0;  // 0 for a new line

    QLineEdit* TxtProductcode = narrow(textBox("TxtProductcode", 20), 13);
    QToolButton* CmdShowListview = iconButton("CmdShowListview", "list", "Kies een product (pijl omlaag)");
    MemoBox* description_ = new MemoBox("txtDetFields_0");
    NumberBox* quantity_ = narrow(new NumberBox("txtDetFields_1"), 8);
    NumberBox* price_ = narrow(new NumberBox("txtDetFields_2", NumberFormat::Price), 13);
    QLineEdit* unit_ = narrow(textBox("txtDetFields_3", 20), 8);
    NumberBox* vatPercentage_ = narrow(new NumberBox("txtDetFields_4"), 6);
    QLineEdit* vatCode_ = narrow(textBox("txtDetFields_9", 20), 8);
    PickList* account_ = new PickList("DataCombo1_0");
    PickList* project_ = new PickList("DataCombo2_0");
};

}  // namespace bx
