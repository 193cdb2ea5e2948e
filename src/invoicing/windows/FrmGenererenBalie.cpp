#include "invoicing/windows/FrmGenererenBalie.h"

#include "invoicing/rules/CounterInvoice.h"
#include "invoicing/windows/Printing.h"
#include "invoicing/windows/Prompts.h"

#include <QHeaderView>
#include <QScopeGuard>

namespace bx {

FrmGenererenBalie::FrmGenererenBalie(Context& context, QWidget* parent, InvoiceNr invoice)
    : Form("FrmGenererenBalie", "Balie factuur", parent), context_(context), invoice_(invoice) {
    QPushButton* CancelButton = button("CancelButton", "Annuleren");
    setLayout(column({Label1, grow(DataList1), Pbr, row({stretch(), OKButton, CancelButton})}));
    setDefaultButton(OKButton);
    setCancelButton(CancelButton);
    setPreferredSize(500, 280);

    Label1->setText("Toets 'Afdrukken' om de baliefactuur te genereren, in het volgende scherm wordt de factuur op het "
                    "scherm getoond, druk in dit scherm op de print knop en sluit dat scherm af. \n"
                    "Hierna kunt u in dit scherm de factuur inboeken op onderstaande financiële grootboekrekening:");
    DataList1->horizontalHeader()->hide();
    DataList1->setRows(currentJournals(context_.gcnMain, {DagboekType::Financial}));
    if (DataList1->rowCount() == 0) {
        throw InputError(
            "Er bestaat geen (courant) dagboek voor kas of bank. Maak deze aan in de stamgegevens met type 'F'");
    }
    DataList1->setCurrentRow(0);

    onClick(OKButton, this, [this] { run_ ? book() : print(); });
    onClick(CancelButton, this, [this] { unload(CloseReason::User); });
}

bool FrmGenererenBalie::ask() {
    exec();
    return run_.has_value();
}

void FrmGenererenBalie::Form_Activate() {
    warnOfStagedBookings(
        this, context_.gcnMain,
        "Als u de baliefactuur ook daadwerkelijk inboekt dan worden de andere boekingen ook verwerkt!");
}

void FrmGenererenBalie::print() {
    const auto hideProgress = qScopeGuard([this] { Pbr->hide(); });
    showProgress(Pbr, 1, 6);
    run_ = issueCounterInvoice(context_, invoice_, GetNextInvoiceNumber(this, context_.gcnMain));
    OKButton->setText("Inboeken");
    Label1->setText("Toets 'Inboeken' om de baliefactuur in te boeken op onderstaande financiële grootboekrekening \n"
                    "Met Annuleren wordt de boeking niet gemaakt en wordt de status van de factuur weer teruggezet op "
                    "'Voorstel', deze wordt dan op de normale manier gefactureerd");
    showProgress(Pbr, 4, 6);
    SubPrintFactuur(context_, this, "Balie Factuur", *run_, Issued::AtCounter);
}

void FrmGenererenBalie::book() {
    const Row* journal = DataList1->current();
    if (!journal) return tellToChoose(this, DataList1, "Kies het dagboek waarin de baliefactuur wordt geboekt");
    reportUnbalanced(this, bookCounterInvoice(context_, invoice_, *run_, (*journal)["fdDagboekNr"].toInt()));
    accept();
}

bool FrmGenererenBalie::Form_QueryUnload(CloseReason reason) {
    if (reason == CloseReason::Program || !run_) return true;
    if (!confirm(this, "De factuur wordt niet ingeboekt maar gaat in de gewone factuurrun mee. \n\nDoorgaan?",
                 "Balie factuur inboeken", Icon::Exclamation)) {
        return false;
    }
    withdrawCounterInvoice(context_.gcnMain, invoice_);
    return true;
}

}  // namespace bx
