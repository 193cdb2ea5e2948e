#include "invoicing/windows/InvoiceHeaderPanel.h"

#include "core/rules/MasterTables.h"
#include "invoicing/rules/Proposals.h"
#include "relations/rules/Links.h"
#include "relations/windows/CardPicking.h"

namespace bx {

InvoiceHeaderPanel::InvoiceHeaderPanel(Context& context, InvoiceDraft& invoice, RelationNr relation)
    : context_(context), invoice_(invoice) {
    QPushButton* linked = button("CmdShowListFactAdres_0", "Relatie", "Selecteer ander factuuradres");
    QPushButton* all = button("CmdShowListFactAdres_1", "Alle", "Selecteer ander factuuradres uit alle relaties");
    FraFactuuradres =
        panel("FraFactuuradres", row({label("LblFactuuradres", "Ander factuuradres"), stretch(), linked, all}));
    DataCombo1->setRows(invoiceStatuses(context.gcnMain, 0, static_cast<int>(InvoiceStatus::Closed)), "StatusNr",
                        "Status");
    dateCaption_->setMinimumWidth(fontMetrics().horizontalAdvance("Datum Declaratievoorstel"));
    fields_.emplace_back(period_, "Periode");

    QLayout* address =
        column({label("lblLabels_6", "Factuuradres:"), shownOnly(name_), shownField("TxtFields_0", "Adres"),
                shownField("TxtFields_9", "PC_Woonplaats"), FraFactuuradres, stretch()});
    QLayout* subject = form({{"Cliënt", shownField("TxtFields_8", "Patient")},
                             {"Praktijk", shownField("TxtFields_5", "Filiaal")},
                             {"Om&schrijving:", description},
                             {"P&eriode:", period_}});
    QLayout* standing = form({{"Volgnummer:", shownField("txtFactNr", "Factuurnummer")},
                              {"Factuurnummer:", shownField("TxtFields_12", "FactuurnummerGen")},
                              {"Factuurdatum:", shownField("TxtFields_2", "Datum")},
                              {"Status:", shownOnly(DataCombo1)},
                              {dateCaption_, row({shownField("TxtFields_3", "DatumAanmaning"), CmdGetDate})}});
    QHBoxLayout* columns = row({grow(address, 4), grow(subject, 6), grow(standing, 5)});
    for (QLayout* part : {address, subject, standing}) part->setSpacing(6);
    columns->setSpacing(18);
    columns->setContentsMargins({});
    setLayout(columns);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    on(description, &MemoBox::edited, this, [this] { invoice_.set("Omschrijving", description->text()); });
    on(period_, &QLineEdit::textEdited, this, [this] { invoice_.set("Periode", period_->text()); });
    onClick(CmdGetDate, this, &InvoiceHeaderPanel::pickStatusDate);
    onClick(linked, this, [=, this] { pickBillingCard(linked, billingCandidates(context_.gcnMain, relation)); });
    onClick(all, this, [=, this] { pickBillingCard(all, linkCandidates(context_.gcnMain)); });
}

QLineEdit* InvoiceHeaderPanel::shownField(const QString& name, const QString& column) {
    return fields_.emplace_back(shownOnly(textBox(name)), column).first;
}

void InvoiceHeaderPanel::refresh() {
    for (const auto& [box, column] : fields_) {
        box->setText(displayText(invoice_[column]));
        box->setCursorPosition(0);
    }
    name_->setText(invoice_["Naam"].toString());
    description->setText(invoice_["Omschrijving"].toString());
    if (DataCombo1->key() != invoice_["Statusnr"]) {
        DataCombo1->setKey(invoice_["Statusnr"]);
        setDateCaption("Datum " + DataCombo1->currentText());
    }

    const bool locked = !invoice_.isEditable();
    setLocked(description, locked);
    setLocked(period_, locked);
    CmdGetDate->setHidden(locked);
    FraFactuuradres->setHidden(locked);
}

void InvoiceHeaderPanel::pickStatusDate() {
    const QDate shown = invoice_["DatumAanmaning"].toDate();
    const auto date = pickDate(CmdGetDate, shown.isValid() ? shown : context_.today());
    if (!date) return;
    context_.gdatInvoiceDate = *date;
    invoice_.set({{"DatumAanmaning", *date}, {"Periode", monthName(date->month())}});
    refresh();
}

void InvoiceHeaderPanel::pickBillingCard(QWidget* anchor, const RowSet& cards) {
    const auto card = pickAddressCard(anchor, cards);
    if (!card) return;
    billTo(context_, invoice_, *card);
    refresh();
}

}  // namespace bx
