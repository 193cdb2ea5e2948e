#include "invoicing/windows/InvoiceLinesPanel.h"

#include "invoicing/windows/LineEntry.h"

namespace bx {
namespace {

Columns lineColumns() {
    return {{"Productcode", "Productcode", 87},
            {.field = "Omschrijving", .caption = "Omschrijving", .width = 232, .stretch = true},
            {"Datum", "Datum", 74},
            {"Aantal", "Aantal", 58, NumberFormat::Fixed},
            {"Tarief", "Tarief", 78, NumberFormat::Price},
            {"per", "per", 53},
            {"BTW", "BTW", 67, NumberFormat::Fixed},
            {"Totaal", "Totaal", 90, NumberFormat::Fixed}};
}

}  // namespace

InvoiceLinesPanel::InvoiceLinesPanel(Context& context, InvoiceDraft& invoice)
    : invoice_(invoice),
      editor_(new InvoiceLineEditor(context, [this] { return invoice_["DatumAanmaning"].toDate(); })) {
    QToolButton* up =
        iconButton("CmdMoveProduct_0", "up", "Verschuif de geselecteerde productregel één plaats naar boven");
    QToolButton* down =
        iconButton("CmdMoveProduct_1", "down", "Verschuif de geselecteerde productregel één plaats naar beneden");
    PicUpDown = panel("PicUpDown", column({up, down, stretch()}));
    MSHFlexGrid1->setColumns(lineColumns());
    setLayout(column({grow(row({grow(MSHFlexGrid1), PicUpDown})), addBar_, editor_}));
    layout()->setContentsMargins({});

    const auto openCurrent = [this] { MSHFlexGrid1_Click(MSHFlexGrid1->currentRow()); };
    on(MSHFlexGrid1, &Grid::rowClicked, this, &InvoiceLinesPanel::MSHFlexGrid1_Click, "Click Grid");
    on(MSHFlexGrid1, &Grid::blankClicked, this, openCurrent, "Click Grid");
    onKey(MSHFlexGrid1, [this, openCurrent](const QKeyEvent& key) {
        const bool opens = isEnter(key) && invoice_.isEditable();
        if (opens) openCurrent();
        return opens;
    });
    onClick(up, this, [this] { moveLine(-1); });
    onClick(down, this, [this] { moveLine(+1); });
    for (QPushButton* add : {CmdAddDetail, editor_->CmdAddDetail}) {
        onClick(add, this, &InvoiceLinesPanel::CmdAddDetail_Click, "AddDetail.click");
    }
    onClick(editor_->CmdOKdet, this, &InvoiceLinesPanel::CmdOKdet_Click);
    onClick(editor_->CmdCancelRow, this, &InvoiceLinesPanel::closeEditor, "cmdCancelRow");
    onClick(editor_->CmdDeleteDetail, this, &InvoiceLinesPanel::CmdDeleteDetail_Click, "DeleteDetail");
}

void InvoiceLinesPanel::refresh() {
    showLines(0);
    showButtons();
}

void InvoiceLinesPanel::showLines(int current) {
    RowSet rows({"Productcode", "Omschrijving", "Datum", "Aantal", "Tarief", "per", "BTW", "Totaal"});
    for (const InvoiceLine& line : invoice_.lines()) {
        rows.append({line.product, line.description, line.date, line.quantity, line.price, line.unit,
                     line.vatPercentage, lineAmounts(line).net});
    }
    MSHFlexGrid1->setRows(std::move(rows));
    MSHFlexGrid1->setCurrentRow(std::min(current, MSHFlexGrid1->rowCount() - 1));
}

void InvoiceLinesPanel::showButtons() {
    const bool editable = invoice_.isEditable();
    addBar_->setHidden(editor_->isOpen());
    Label9->setHidden(!editable);
    CmdAddDetail->setEnabled(editable);
    PicUpDown->setHidden(!editable);
    PicUpDown->setEnabled(!editor_->isOpen() || editor_->detailId() != 0);
}

/// The position of the line in the editor; for a new line, the position it will get.
int InvoiceLinesPanel::openPosition() const {
    const auto& lines = invoice_.lines();
    return static_cast<int>(std::ranges::find(lines, editor_->detailId(), &InvoiceLine::DetailID) - lines.begin());
}

void InvoiceLinesPanel::MSHFlexGrid1_Click(int position) {
    if (!invoice_.isEditable()) return;
    if (!storeOpenLine()) return MSHFlexGrid1->setCurrentRow(openPosition());
    if (invoice_.lines().empty()) return SubNewDetail();

    position = std::max(position, 0);
    editor_->open(invoice_.lines().at(position));
    showButtons();
    MSHFlexGrid1->setCurrentRow(position);
    emit editorOpened();
}

void InvoiceLinesPanel::SubNewDetail() {
    if (invoice_.number() == 0) {
        invoice_.save();
        emit changed();
    }
    editor_->openNew();
    showButtons();
    emit editorOpened();
    editor_->offerProducts();
}

void InvoiceLinesPanel::CmdAddDetail_Click() {
    if (storeOpenLine()) SubNewDetail();
}

/// False when the editor holds a line that cannot be stored yet.
bool InvoiceLinesPanel::storeOpenLine() {
    if (!editor_->isOpen()) return true;
    if (!editor_->fCheckDetail()) return false;
    SubSaveDetail();
    return true;
}

void InvoiceLinesPanel::SubSaveDetail() {
    const int position = openPosition();
    invoice_.storeLine(editor_->line());
    // Should the next step fail, the line in the editor is not added a second time.
    editor_->setDetailId(invoice_.lines().at(position).DetailID);
    showLines(position);
    emit changed();
}

void InvoiceLinesPanel::CmdOKdet_Click() {
    if (!editor_->fCheckDetail()) return;
    const InvoiceLine line = editor_->line();
    if (lineAmounts(line).taxed && !invoice_.hasRoomForVatCode(line.vatCode)) {
        return tell(this, TooManyVatCodes);
    }
    SubSaveDetail();
    closeEditor();
}

void InvoiceLinesPanel::CmdDeleteDetail_Click() {
    const int position = openPosition();
    const InvoiceLine line = invoice_.lines().at(position);
    if (!confirm(this, line.product + " verwijderen?", "Produkt regel verwijderen", Icon::Exclamation)) return;
    invoice_.deleteLine(line.DetailID);
    editor_->setDetailId(0);
    showLines(position);
    closeEditor();
}

void InvoiceLinesPanel::closeEditor() {
    if (!editor_->isOpen()) return;
    const LineTotals totals = invoice_.saveWithTotals();
    editor_->hide();
    showButtons();
    emit changed();
    emit editorClosed();
    warnOfThirdVatCode(this, totals);
}

void InvoiceLinesPanel::moveLine(int step) {
    const int from = MSHFlexGrid1->currentRow();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= MSHFlexGrid1->rowCount()) return;
    const int moved = invoice_.lines().at(from).DetailID;
    const int passed = invoice_.lines().at(to).DetailID;
    invoice_.swapLines(moved, passed);

    const int open = editor_->detailId();
    if (open == moved || open == passed) editor_->setDetailId(open == moved ? passed : moved);
    showLines(to);
}

}  // namespace bx
