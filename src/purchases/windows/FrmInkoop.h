#pragma once

#include "core/Desktop.h"
#include "platform/widgets/Kit.h"
#include "purchases/rules/Purchase.h"

namespace bx {

class PurchaseHeaderPanel;
class PurchaseLineEditor;
class PurchaseTotalsPanel;

/// The purchase card. Lines are stored one by one and the header along with them; closing stores nothing.
class FrmInkoop : public Form, public HoldsCards {
public:
    /// A new purchase.
    explicit FrmInkoop(Desktop& desktop) : FrmInkoop(desktop.context(), desktop.mainWindow(), 0) {}
    FrmInkoop(Context& context, QWidget* parent, PurchaseNr number);

    /// 0 until its header is stored.
    PurchaseNr number() const { return purchase_.number(); }
    /// The creditor as chosen, stored or not.
    QList<RelationNr> heldCards() const override;

private:
    void connectControls();
    bool isLocked() const;
    void subLockInkoop();
    bool SubSaveInkoopkop();

    void sFormatGrid();
    void MSHFlexGrid1_Click(int position);
    void CmdAddDetail_Click();
    void startLine();
    bool storeOpenLine();
    bool SaveRegel(const PurchaseLine& line);
    void subAfterAddDetail();

    Purchase purchase_;
    int selectedRow_ = 0;  // where the selection returns to after a refused click

    PurchaseHeaderPanel* header_;
    PurchaseLineEditor* editor_;
    PurchaseTotalsPanel* totals_;
    Grid* MSHFlexGrid1 = new Grid("MSHFlexGrid1");
    QPushButton* CmdAddDetail =
        button("CmdAddDetail_0", "Product &regel toevoegen", "Voeg nieuwe producten of diensten toe");
    QWidget* buttonBar_ = panel("picButtons", row({stretch(), CmdAddDetail}));
};

}  // namespace bx
