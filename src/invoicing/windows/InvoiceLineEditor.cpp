#include "invoicing/windows/InvoiceLineEditor.h"

#include "core/rules/MasterTables.h"
#include "invoicing/rules/Proposals.h"
#include "invoicing/windows/LineEntry.h"
#include "invoicing/windows/dFrmBTW.h"

namespace bx {
namespace {

constexpr char UnknownVatCode[] =
    "U heeft een niet bestaande of niet courante BTW code gebruikt. Kies de knop BTW om de jusite te kiezen";

}  // namespace

InvoiceLineEditor::InvoiceLineEditor(Context& context, std::function<QDate()> statusDate)
    : LineEditor(currentProducts(context.gcnMain), "Tarief"),
      db_(context.gcnMain),
      vatCodes_(currentVatCodes(context.gcnMain)),
      statusDate_(std::move(statusDate)) {
    layOut();
    DTPicker1->setValue(context.today());

    onLeave(TxtProductcode, [this] { SubFillFields(); });
    // The percentage and the VAT code agree, so that the paper and the books name the rate that is charged.
    onLeave(vatCode_, [this] {
        if (!takeVatCode(false)) Form::of(this)->returnTo(vatCode_);
    });
    onLeave(vatPercentage_, [this] {
        if (!takeVatPercentage(false)) Form::of(this)->returnTo(vatPercentage_);
    });
    for (NumberBox* factor : {quantity_, price_}) on(factor, &QLineEdit::textEdited, this, [this] { showTotal(); });
    onClick(CmdBTW, this, &InvoiceLineEditor::CmdBTW_Click, "cmdBTWclick");
    for (QLineEdit* box : QList<QLineEdit*>{description_, quantity_, price_, unit_, vatPercentage_, vatCode_}) {
        selectOnFocus(box);
    }
}

void InvoiceLineEditor::layOut() {
    narrow(price_, 10);
    setLayout(column({
        row({productField(), grow(captioned("Omschrijving", description_)), captioned("Datum", DTPicker1),
             captioned("Aantal", quantity_), priceField("&Tarief"), captioned("Per", unit_),
             captioned("BTW", vatPercentage_), captioned("BTW code", row({vatCode_, CmdBTW})),
             captioned("Totaal", shownOnly(total_))}),
        row({CmdDeleteDetail, stretch(), CmdAddDetail, CmdOKdet, CmdCancelRow}),
    }));
}

void InvoiceLineEditor::openNew() {
    startNewLine();
    description_->setText("Omschrijving");
    showTotal();
    CmdDeleteDetail->setEnabled(false);
}

void InvoiceLineEditor::open(const InvoiceLine& line) {
    fill(line);
    CmdDeleteDetail->setEnabled(true);
    show();
    description_->setFocus(Qt::TabFocusReason);
}

void InvoiceLineEditor::fill(const InvoiceLine& line) {
    setDetailId(line.DetailID);
    costPrice_ = line.costPrice;
    showLine(line);
    description_->setText(line.description);
    DTPicker1->setValue(line.date.isValid() ? line.date : statusDate_());
    showTotal();
}

InvoiceLine InvoiceLineEditor::line() {
    takeVatCode(true);
    takeVatPercentage(true);
    return {.DetailID = detailId(),
            .product = TxtProductcode->text().trimmed(),
            .description = description_->text(),
            .date = DTPicker1->value(),
            .quantity = quantity_->value(),
            .price = price_->value(),
            .unit = unit_->text(),
            .costPrice = costPrice_,
            .vatPercentage = vatPercentage_->value(),
            .vatCode = vatCode_->text().trimmed()};
}

void InvoiceLineEditor::showTotal() {
    total_->setValue(lineAmounts(quantity_->typedValue().value_or(0), price_->typedValue().value_or(0)).net);
}

void InvoiceLineEditor::SubFillFields() {
    const QString code = TxtProductcode->text().trimmed();
    if (!isOpen() || code.isEmpty()) return;
    if (const Row* product = products_.find("Productcode", code)) return takeProduct(*product);
    warnOfUnknownProduct(this);
    // Without a pick the focus goes where it was going: a stored line may keep a product that is no longer current.
    offerProducts();
}

void InvoiceLineEditor::takeProduct(const Row& product) {
    fill(withProduct({.DetailID = detailId(),
                      .date = detailId() == 0 ? statusDate_() : DTPicker1->value(),
                      .quantity = quantity_->typedValue().value_or(0)},
                     product));
    description_->setFocus(Qt::TabFocusReason);
    // Coming here leaves the code box, whose lookup may fill the description again with the same text: that drops
    // the selection without a change for selectOnFocus to see.
    description_->selectAll();
}

void InvoiceLineEditor::CmdShowListview_Click() {
    // A click on the button leaves the code box as Tab does: a code there that is no product is refused first.
    const QString code = TxtProductcode->text().trimmed();
    if (TxtProductcode->hasFocus() && !code.isEmpty() && !products_.find("Productcode", code)) {
        warnOfUnknownProduct(this);
    }
    offerProducts();
}

bool InvoiceLineEditor::takeVatCode(bool throwing) {
    if (!vatCode_->isModified()) return true;
    const Row* code = vatCodes_.find("Soort", vatCode_->text().trimmed());
    if (!code) return refuseVat(vatCode_, throwing);
    showVatCode(*code);
    return true;
}

bool InvoiceLineEditor::takeVatPercentage(bool throwing) {
    if (!vatPercentage_->isModified()) return true;
    const std::optional<Decimal> typed =
        vatPercentage_->text().trimmed().isEmpty() ? Decimal(0) : vatPercentage_->typedValue();
    const Row* code = typed ? vatCodeOf(*typed, vatCode_->text().trimmed()) : nullptr;
    if (!code) return refuseVat(vatPercentage_, throwing);
    showVatCode(*code);
    return true;
}

const Row* InvoiceLineEditor::vatCodeOf(Decimal percentage, const QString& preferred) const {
    const Row* found = nullptr;
    for (const Row& code : vatCodes_) {
        if (code["Percentage"].toDecimal() != percentage) continue;
        if (code["Soort"].toString() == preferred) return &code;
        if (!found) found = &code;
    }
    return found;
}

void InvoiceLineEditor::showVatCode(const Row& code) {
    vatCode_->setText(code["Soort"].toString());
    vatPercentage_->setValue(code["Percentage"]);
}

bool InvoiceLineEditor::refuseVat(QLineEdit* box, bool throwing) {
    // As a product code that is no product, the text stays to be put right.
    box->setFocus();
    box->selectAll();
    if (throwing) throw InputError(UnknownVatCode);
    // The click whose press brought the message does not act on its release, nor say it again.
    if (std::exchange(vatCodeRefused_, false)) return false;
    warn(this, UnknownVatCode);
    vatCodeRefused_ = true;
    later(this, [this] { vatCodeRefused_ = false; });
    return false;
}

void InvoiceLineEditor::CmdBTW_Click() {
    const auto choice = dFrmBTW(this, db_, Decimal(vatPercentage_->typedValue().value_or(0).toLong())).ask();
    if (!choice) return;
    // A percentage typed in the chooser brings the code that has it.
    if (const Row* code = vatCodeOf(choice->percentage, choice->code)) return showVatCode(*code);
    warn(this, UnknownVatCode);
}

bool InvoiceLineEditor::fCheckDetail() {
    // Revenue is booked through the product, so a line without one would never reach the ledger.
    const QString code = TxtProductcode->text().trimmed();
    if (!code.isEmpty() && !productExists(db_, code)) {
        warnOfUnknownProduct(this);
        TxtProductcode->setFocus(Qt::TabFocusReason);
        return false;
    }
    return checkLine(TxtProductcode, description_, description_->text(), quantity_, price_);
}

}  // namespace bx
