#include "purchases/windows/frmInkoopKop.h"

#include "purchases/windows/FrmInkoop.h"

#include <QMouseEvent>

namespace bx {

frmInkoopKop::frmInkoopKop(Desktop& desktop)
    : Form("frmInkoopKop", "Inkopen", desktop.mainWindow()), desktop_(desktop) {
    const auto nameOnOneLine = [](const Row& purchase) { return purchase["Naam"].toString().simplified(); };
    MSHFlexGrid1->setColumns(
        {{"Volgnr", "Volgnr", 47},
         {"Datum", "Datum", 70},
         {"Referentie", "Referentie", 133},
         {.field = "Naam", .caption = "Naam", .width = 133, .stretch = true, .text = nameOnOneLine},
         {"Totaal", "Totaal", 100, NumberFormat::Standard},
         {"Status", "Status", 67}});
    MSHFlexGrid1->setRows(listPurchases(desktop.context().gcnMain));
    MSHFlexGrid1->setCurrentRow(0);

    QPushButton* CmdSelect = button("CmdSelect", "&Open");
    QPushButton* cmdClose = button("cmdClose", "&Sluiten");
    setLayout(column({grow(MSHFlexGrid1), row({stretch(), CmdSelect, cmdClose})}));
    setDefaultButton(CmdSelect);
    setCancelButton(cmdClose);
    setPreferredSize(900, 460);

    onClick(CmdSelect, this, &frmInkoopKop::CmdSelect_Click);
    onClick(cmdClose, this, [this] { reject(); });
    on(MSHFlexGrid1, &Grid::rowActivated, this, &frmInkoopKop::CmdSelect_Click);
    // Beside the rows too, and on an empty list, where it says why nothing opens.
    onEvent(MSHFlexGrid1->viewport(), QEvent::MouseButtonDblClick, [this](QEvent& event) {
        const QPoint point = static_cast<QMouseEvent&>(event).position().toPoint();
        if (MSHFlexGrid1->indexAt(point).isValid()) return false;
        CmdSelect_Click();
        return true;
    });
    desktop.refreshPanels();
}

void frmInkoopKop::CmdSelect_Click() {
    if (MSHFlexGrid1->rowCount() == 0) {
        desktop_.setMessage(
            "Er zijn geen inkopen om te openen. Druk eventueel op de knop Alle inkoop om de selectie aan te passen");
        // Back from the button that asked, as after every message about the list.
        return MSHFlexGrid1->setFocus();
    }
    const PurchaseNr number = MSHFlexGrid1->rowAt(std::max(MSHFlexGrid1->currentRow(), 0))["Volgnr"].toInt();
    // A purchase is on one card only, since each card rewrites the whole header when it saves. The separate card that
    // has it comes forward as the user left it: closing it would drop what was typed there and not stored. The card
    // opened here holds the rest of the program still, so that no other card reaches its purchase meanwhile.
    if (auto* card = desktop_.find<FrmInkoop>(); card && card->number() == number) return desktop_.bringToFront(card);
    FrmInkoop(desktop_.context(), this, number).exec();
}

}  // namespace bx
