#include "invoicing/windows/InvoiceExtrasPanel.h"

#include "core/rules/MasterTables.h"
#include "core/windows/dFrmFactStatus.h"
#include "invoicing/windows/Printing.h"

namespace bx {

InvoiceExtrasPanel::InvoiceExtrasPanel(Context& context, InvoiceDraft& invoice) : context_(context), invoice_(invoice) {
    setObjectName("PicExtra");
    QHBoxLayout* cycles = row({label("LblSoort", "Cyclus Aanpassen naar:")});
    for (const auto& [cycle, choice] : OptFactsrt) {
        cycles->addWidget(choice);
        onClick(choice, this, [this, chosen = cycle] { chooseCycle(chosen); });
    }
    FraSoort = panel("FraSoort", cycles);
    QPushButton* CmdPrintKopie = button("CmdPrintKopie", "Print kopie Factuur");
    setLayout(row({CmdPrintKopie, CmdAdjustStatus, CmdAdjustCyclus, FraSoort, stretch()}));
    layout()->setContentsMargins({});
    hideCycles();

    onClick(CmdPrintKopie, this, [this] { emit copyWanted(); });
    onClick(CmdAdjustStatus, this, &InvoiceExtrasPanel::CmdAdjustStatus_Click, "CmdAdjust.click");
    onClick(CmdAdjustCyclus, this, &InvoiceExtrasPanel::CmdAdjustCyclus_Click);
}

void InvoiceExtrasPanel::refresh() {
    CmdAdjustCyclus->setEnabled(invoice_.isEditable() && !cycleFixed_);
    CmdAdjustStatus->setEnabled(statusesByHand(invoice_.status()).has_value());
    hideCycles();
}

QString InvoiceExtrasPanel::statusName(int status) const {
    return invoiceStatuses(context_.gcnMain, status, status).texts("Status").value(0);
}

void InvoiceExtrasPanel::CmdAdjustCyclus_Click() {
    FraSoort->show();
    for (const auto& [cycle, choice] : OptFactsrt) {
        if (cycle != cycleOf(invoice_.status())) continue;
        choice->setChecked(true);
        choice->setFocus();
    }
}

void InvoiceExtrasPanel::chooseCycle(Cycle cycle) {
    hideCycles();
    if (cycle != cycleOf(invoice_.status())) emit statusChosen(proposalOf(cycle));
}

void InvoiceExtrasPanel::CmdAdjustStatus_Click() {
    const auto [from, to] = statusesByHand(invoice_.status()).value();
    const auto status = GetInvoiuceStatus(
        this, context_.gcnMain, from, to,
        "Selecteer de status waarnaar u de factuur wilt terugzetten.\n\n"
        "LET OP: gebruik deze functie met beleid! As u reeds een factuur of aanmaning opgestuurd heeft naar uw cliënt "
        "is het af te raden de status te wijzigen"
        "Gebruik deze functie derhalve alleen als u een vergissing heeft gemaakt. \n"
        "Terugzetten naar de status 'voorstel' is niet mogelijk",
        statusName(invoice_.status()), true);
    if (status) emit statusChosen(*status);
}

void InvoiceExtrasPanel::printCopy() {
    const RowSet statuses = invoiceStatuses(context_.gcnMain, 0, static_cast<int>(InvoiceStatus::Closed) - 1);
    // A closed invoice is copied as the invoice that it was, not as the first of the list: a proposal.
    const bool closed = invoice_["Statusnr"] == InvoiceStatus::Closed;
    const int proposed = closed ? static_cast<int>(InvoiceStatus::Invoiced) : invoice_.status();
    dFrmFactStatus chooser(this,
                           "Selecteer de status van de kopie dat u nu wilt afdrukken. Indien er reeds aanmaningskosten "
                           "zijn gefactureerd komen deze op elke factuursoort\n\n"
                           "LET OP: deze functie maakt geen openstaande post aan, gebruik daarvoor de knop "
                           "'factureren' of via het menu Module/factueren",
                           statuses.texts("Status"), statusName(proposed));
    chooser.ChkCost->show();
    const auto chosen = chooser.ask();
    if (!chosen) return;

    const Value& status = statuses[*chosen]["StatusNr"];
    const QString title = invoice_["Datum"].isNull() ? ProposalCopyTitle : CopyTitle;
    printInvoices(context_, this,
                  copyPrintRows(context_.gcnMain, invoice_.number(), status.toInt(), chooser.ChkCost->isChecked()),
                  status == InvoiceStatus::AtCounter ? ClosingLines::Counter : ClosingLines::Normal,
                  {.windowTitle = title}, title);
}

}  // namespace bx
