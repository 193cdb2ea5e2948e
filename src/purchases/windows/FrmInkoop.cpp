#include "purchases/windows/FrmInkoop.h"

#include "invoicing/windows/LineEntry.h"
#include "purchases/windows/PurchaseHeaderPanel.h"
#include "purchases/windows/PurchaseLineEditor.h"
#include "purchases/windows/PurchaseTotalsPanel.h"

namespace bx {
namespace {

Columns lineColumns() {
    return {{"Productcode", "Productcode", 87},
            {.field = "Product", .caption = "Product", .width = 232, .stretch = true},
            {"Inkoopprijs", "Inkoopprijs", 74, NumberFormat::Fixed},
            {"Per", "Per", 58},
            {"Aantal", "Aantal", 78, NumberFormat::Fixed},
            {"BTW", "BTW", 53, NumberFormat::Fixed},
            {"Totaal", "Totaal", 90, NumberFormat::Fixed},
            {.field = "Rekening", .caption = "Rekening", .width = 67, .right = true},
            {.field = "Project", .caption = "Project", .width = 67, .right = true}};
}

}  // namespace

FrmInkoop::FrmInkoop(Context& context, QWidget* parent, PurchaseNr number)
    : Form("FrmInkoop", "Inkoop Boek", parent),
      purchase_(context, number),
      header_(new PurchaseHeaderPanel(context, purchase_.header())),
      editor_(new PurchaseLineEditor(context.gcnMain, [this] { return header_->proposedProject(); })),
      totals_(new PurchaseTotalsPanel) {
    MSHFlexGrid1->setColumns(lineColumns());
    setLayout(column({header_, grow(MSHFlexGrid1), editor_, totals_, buttonBar_}));
    setCancelButton(editor_->CmdCancelRow);
    setPreferredSize(1120, 620);
    connectControls();

    header_->showNumber(number);
    totals_->showTotals(purchase_.totals(), number == 0 ? NumberFormat::Plain : NumberFormat::Currency);
    sFormatGrid();
    subLockInkoop();
    header_->setFocus();
    guarded(
        parent, [this] { editor_->proposeDefaultAccount(); }, "FormLoad");
}

QList<RelationNr> FrmInkoop::heldCards() const {
    if (!header_->hasCreditor()) return {};
    return {header_->creditor()};
}

void FrmInkoop::connectControls() {
    on(header_->DataCombo0, &PickList::picked, this, &FrmInkoop::subLockInkoop);
    onClick(header_->Command1, this, [this] { SubSaveInkoopkop(); });

    const auto openCurrent = [this] { MSHFlexGrid1_Click(std::max(MSHFlexGrid1->currentRow(), 0)); };
    on(MSHFlexGrid1, &Grid::rowClicked, this, &FrmInkoop::MSHFlexGrid1_Click, "Click Grid");
    on(MSHFlexGrid1, &Grid::blankClicked, this, openCurrent, "Click Grid");
    onKey(MSHFlexGrid1, [this, openCurrent](const QKeyEvent& key) {
        if (!isEnter(key) || isLocked()) return false;
        openCurrent();
        return true;
    });

    onClick(CmdAddDetail, this, &FrmInkoop::CmdAddDetail_Click, "AddDetail.click");
    onClick(editor_->CmdAddDetail, this, &FrmInkoop::CmdAddDetail_Click, "AddDetail.click");
    onClick(editor_->CmdCancelRow, this, &FrmInkoop::subAfterAddDetail, "cmdCancelRow");
    onClick(editor_->CmdOKdet, this, [this] {
        if (storeOpenLine()) subAfterAddDetail();
    });
}

/// By the status as it is chosen, stored or not.
bool FrmInkoop::isLocked() const {
    return locksPurchase(header_->status());
}

void FrmInkoop::subLockInkoop() {
    header_->lockPeriod(isLocked());
    CmdAddDetail->setEnabled(!isLocked());
}

bool FrmInkoop::SubSaveInkoopkop() {
    if (!header_->hasCreditor()) {
        tell(this, "U dient een crediteur te kiezen", "Inkoop", Icon::Information);
        return false;
    }
    // Typed text that is no status leaves none, and a purchase without one is in no list to open it again.
    if (!isChosen(this, header_->DataCombo0, "U dient een status te kiezen", "Inkoop", Icon::Information)) return false;
    purchase_.save(header_->header());
    header_->showNumber(purchase_.number());
    return true;
}

void FrmInkoop::sFormatGrid() {
    QStringList fields;
    for (const Column& column : MSHFlexGrid1->columns()) fields << column.field;
    RowSet rows(fields);
    for (const PurchaseLine& line : purchase_.lines()) {
        rows.append({line.product, line.description.simplified(), line.price, line.unit, line.quantity,
                     line.vatPercentage, line.amounts().net, line.account, line.project});
    }
    MSHFlexGrid1->setRows(std::move(rows));
    MSHFlexGrid1->setCurrentRow(selectedRow_);
}

void FrmInkoop::MSHFlexGrid1_Click(int position) {
    if (isLocked()) return;
    // The selection moves only once the open line is out of the way.
    MSHFlexGrid1->setCurrentRow(selectedRow_);
    if (!storeOpenLine()) return;
    if (purchase_.lines().empty()) return startLine();

    editor_->SubEditDetail(purchase_.lines().at(position));
    buttonBar_->hide();
    selectedRow_ = position;
    MSHFlexGrid1->setCurrentRow(position);
}

void FrmInkoop::CmdAddDetail_Click() {
    if (storeOpenLine()) startLine();
}

void FrmInkoop::startLine() {
    if (purchase_.number() == 0 && !SubSaveInkoopkop()) return;
    buttonBar_->hide();
    editor_->SubNewDetail();
}

/// False when the editor holds a line that could not be stored.
bool FrmInkoop::storeOpenLine() {
    if (!editor_->isOpen()) return true;
    const auto line = editor_->CheckRegel();
    return line && SaveRegel(*line);
}

bool FrmInkoop::SaveRegel(const PurchaseLine& line) {
    const auto store = [&] { editor_->setDetailId(purchase_.storeLine(line)); };
    if (!guarded(this, store, {{}, "\nModule SaveRegel", "Fout"})) return false;
    if (line.IDDetailID == 0) selectedRow_ = static_cast<int>(purchase_.lines().size()) - 1;
    sFormatGrid();
    totals_->showTotals(purchase_.totals(), NumberFormat::Currency);
    return true;
}

void FrmInkoop::subAfterAddDetail() {
    buttonBar_->show();
    CmdAddDetail->setFocus();
    editor_->hide();
    purchase_.storeTotals();
    sFormatGrid();
    totals_->showTotals(purchase_.totals(), NumberFormat::Currency);
    warnOfThirdVatCode(this, purchase_.totals());
    SubSaveInkoopkop();
}

}  // namespace bx
