#include "invoicing/windows/FrmGenereren.h"

#include "invoicing/windows/Printing.h"
#include "invoicing/windows/Prompts.h"
#include "invoicing/windows/SeparatePrinting.h"

#include <QScopeGuard>

namespace bx {

FrmGenereren::FrmGenereren(Desktop& desktop)
    : Form("FrmGenereren", RunsCaption, desktop.mainWindow()),
      desktop_(desktop),
      context_(desktop.context()),
      runDate_(context_.firstOpenDay(context_.today())) {
    layOut();
    TxtDate->setValue(runDate_);
    showView();
    fillLists();

    on(TxtDate, &DateBox::edited, this, &FrmGenereren::setRunDate);
    on(SSTab1, &QTabWidget::currentChanged, this, &FrmGenereren::showView);
    on(dueTab_, &DueStepsTab::chosen, this, &FrmGenereren::sGenerateRun, "Listview1 dblClick");
    on(historyTab_, &RunHistoryTab::chosen, this, &FrmGenereren::CmdPrintRun_Click, "PrintRun");
    on(MSHFlexGrid1, &Grid::rowActivated, this, &FrmGenereren::CmdVerwijderTijdelijk_Click);
    onClick(CmdVerwijderTijdelijk, this, &FrmGenereren::CmdVerwijderTijdelijk_Click);
    onClick(CmdAnnuleren, this, &FrmGenereren::CmdAnnuleren_Click);
    onClick(CmdPrintExample, this, &FrmGenereren::CmdPrintExample_Click,
            {"Fout in module PrintExample met de volgende omschrijving: \n", {}});
    onClick(CmdPrint, this, &FrmGenereren::CmdPrint_Click);
    onClick(cmdClose, this, &Form::accept);
}

void FrmGenereren::layOut() {
    SSTab1->addTab(dueTab_, "Genereren facturen en aanmaningen");
    SSTab1->addTab(historyTab_, RunHistoryCaption);
    MSHFlexGrid1->setColumns({
        {"Factuurnummer", "Volg Nr", 47},
        {"FactuurnummerGen", "Fact Nr", 47},
        {"Relatie", "Relatie", 47},
        {.field = "Naam", .caption = "Naam", .width = 133, .stretch = true},
        {"Adres", "Adres", 133},
        {"PC_Woonplaats", "PC_Woonplaats", 100},
        {.field = "Patient", .caption = "Cliënt", .width = 133, .stretch = true},
        {"TotaalBedrag", "Bedrag", 90, NumberFormat::Fixed},
        {"Periode", "Periode", 120},
        {"Datum", "Datum", 90},
    });
    MSHFlexGrid1->setSortable();
    // The bar takes the room between the buttons before the blank beside them does, and gives it back first where the
    // window is short, so that the captions show whole.
    Pbr->setMinimumWidth(50);
    Pbr->setMaximumWidth(200);
    QHBoxLayout* buttons =
        row({CmdVerwijderTijdelijk, grow(Pbr), TxtVoortgang, CmdAnnuleren, CmdPrintExample, CmdPrint, cmdClose});
    buttons->insertStretch(buttons->indexOf(CmdAnnuleren), 0);
    setLayout(column({
        row({label("lblLabels_1", "Factuur- of aanmaningsdatum:"), TxtDate, CmdGetDate, stretch(), LblKosten,
             TxtKosten}),
        grow(SSTab1),
        grow(MSHFlexGrid1),
        ChkSeparate,
        buttons,
    }));
}

void FrmGenereren::Form_Activate() {
    dueTab_->setFocus();
}

bool FrmGenereren::Form_QueryUnload(CloseReason) {
    if (pending_) guarded(this, [this] { discardRun(context_.gcnMain, std::exchange(pending_, {})->number); });
    return true;
}

void FrmGenereren::Form_Unload() {
    desktop_.returnToDesktop();
}

void FrmGenereren::showView() {
    const bool inRun = pending_.has_value();
    for (QWidget* control : QWidgetList{SSTab1, cmdClose}) control->setVisible(!inRun);
    for (QWidget* control :
         QWidgetList{MSHFlexGrid1, CmdPrint, CmdAnnuleren, CmdVerwijderTijdelijk, TxtKosten, LblKosten}) {
        control->setVisible(inRun);
    }
    setCancelButton(inRun ? CmdAnnuleren : cmdClose);
    CmdPrintExample->setVisible(inRun && isNumbering(pending_->target));
    for (QWidget* control : QWidgetList{TxtDate, CmdGetDate})
        control->setEnabled(!inRun && SSTab1->currentIndex() == 0);
}

void FrmGenereren::fillLists() {
    dueTab_->sFillStatusList(context_.gcnMain, runDate_);
    historyTab_->sFillHistory(context_);
}

void FrmGenereren::setRunDate(QDate date) {
    // Put right before the message, whose arrival would otherwise finish the typed date once more.
    runDate_ = context_.firstOpenDay(date);
    TxtDate->setValue(runDate_);
    openInvoiceDate(this, context_, date);
    const bool filled =
        guarded(this, [this] { dueTab_->sFillStatusList(context_.gcnMain, runDate_); },
                {"Er is een kleine fout onstaan, waardoor het genereerscherm afgesloten wordt. U kunt het direct weer "
                 "opstarten. Excuus voor deze overlast. Meld dit s.v.p. nog wel even!\nDe foutmelding is:\n",
                 {}});
    if (!filled) unload();
}

void FrmGenereren::sGenerateRun(const Row& step) {
    const bool created =
        guarded(this,
                [&] {
                    pending_ = createRun(context_.gcnMain, step, runDate_);
                    MSHFlexGrid1->setRows(invoicesOfRun(context_.gcnMain, pending_->number));
                },
                {"Er is een fout onstaan, waardoor het genereerscherm afgesloten wordt. U kunt het direct weer "
                 "opstarten. Excuus voor deze overlast. Meld dit s.v.p. aan de maker!\nDe foutmelding is:\n",
                 {}});
    if (!created) {
        unload();
        return;
    }
    pendingTitle_ = step["OmschrijvingSts"].toString();
    TxtKosten->setValue(step["KostenPost"]);
    showView();
    MSHFlexGrid1->setCurrentRow(0);
    MSHFlexGrid1->setFocus();  // not Afdrukken: one Enter too many would send the reminders unasked
    warnIfNumbering(*pending_);
}

void FrmGenereren::warnIfNumbering(const Run& run) {
    if (!isNumbering(run.target)) return;
    warnOfStagedBookings(this, context_.gcnMain, "Als u nu op Afdrukken drukt dan worden deze boekingen ook verwerkt!");
}

void FrmGenereren::CmdVerwijderTijdelijk_Click() {
    const int position = MSHFlexGrid1->currentRow();
    if (position < 0) return;
    const InvoiceNr invoice = MSHFlexGrid1->rowAt(position)["Factuurnummer"].toInt();
    const QString question = "Wilt u Factuur " + QString::number(invoice) +
                             " uit deze Run verwijderen? Deze wordt dan niet afgedrukt.\n\n"
                             "De volgende keer dat u een run draait loopt deze automatisch weer mee.\n\nDoorgaan?";
    if (!confirm(this, question, "Factuur niet afdrukken")) return;
    removeFromRun(context_.gcnMain, pending_->number, invoice);
    MSHFlexGrid1->setRows(invoicesOfRun(context_.gcnMain, pending_->number));
    MSHFlexGrid1->setCurrentRow(std::min(position, MSHFlexGrid1->rowCount() - 1));
}

void FrmGenereren::CmdAnnuleren_Click() {
    discardRun(context_.gcnMain, pending_->number);
    backToStatusList();
}

void FrmGenereren::backToStatusList() {
    const Run run = *std::exchange(pending_, {});
    showView();
    dueTab_->setFocus();
    warnIfNumbering(run);
}

void FrmGenereren::showStage(int value, const QString& text) {
    TxtVoortgang->setText(text);
    showProgress(Pbr, value, 5);
}

void FrmGenereren::CmdPrint_Click() {
    const Run run = *pending_;
    const Decimal fee = TxtKosten->value();
    if (isNumbering(run.target) && !confirmNumbering()) return;

    bool executed = false;
    bool printed = false;
    const auto work = [&] {
        executed = execute(run, fee);
        if (executed) printed = printRun(run.number, pendingTitle_, true);
    };
    guarded(this, work, {"Er is een fout ontstaan met de volgende omschrijving: \n\n", "\nModule: cmdPrint"});
    Pbr->hide();
    TxtVoortgang->clear();
    backToStatusList();
    discardUnfinishedRun(context_.gcnMain);
    fillLists();
    // Said once the history lists the run, where it is to be printed again.
    if (executed && !printed) {
        const Issued issued = isNumbering(run.target) ? Issued::Numbered
                              : fee.isZero()          ? Issued::Raised
                                                      : Issued::RaisedWithFee;
        tellNotPrinted(this, issued, ChkSeparate->isChecked());
    }
}

bool FrmGenereren::confirmNumbering() {
    return confirm(this,
                   "LET OP: de facturen/declaraties worden nu aangemaakt en er worden openstaande posten gecreëerd. U "
                   "kunt hierna de facturen niet meer wijzigen (eis van de belastingdienst!) \n\n"
                   "U kunt de factuur wel eerst zien door: \n- nu op nee te drukken en de knop '" +
                       CmdPrintExample->text() +
                       "' te gebruiken, of\n"
                       "- in het factuurscherm met de optie 'print kopie factuur' een voorbeeld te genereren.\n\nNu "
                       "doorgaan met factuurgegenereren?",
                   "Genereren en afdrukken", Icon::Exclamation);
}

bool FrmGenereren::execute(const Run& run, Decimal fee) {
    Database& db = context_.gcnMain;
    showStage(1, "Even geduld a.u.b.");
    if (MSHFlexGrid1->rowCount() == 0) return false;
    showStage(2, "Verhogen factuurstatus");
    // From here on, and while they print, the list shows the invoices as they now are: with their numbers and dates.
    const auto showExecuted = [&] {
        MSHFlexGrid1->setRows(invoicesOfRun(db, run.number));
        showProgress(Pbr, 3, 5);
    };
    if (!isNumbering(run.target)) {
        executeReminderRun(db, run, fee);
        showExecuted();
        return true;
    }
    const std::optional<Journal> sales = salesJournal(this, db);
    if (!sales) return false;
    const UnbalancedInvoices unbalanced =
        executeNumberingRun(context_, run, fee, *sales, GetNextInvoiceNumber(this, db));
    showExecuted();
    reportUnbalanced(this, unbalanced);
    return true;
}

bool FrmGenereren::printRun(RunNr run, const QString& title, bool justExecuted) {
    const auto hideProgress = qScopeGuard([this] {
        Pbr->hide();
        TxtVoortgang->clear();
    });
    // A reprint changes nothing and names no stages: its bar alone says that it is busy.
    const auto stage = [&](int value, int reprinted, const QString& text) {
        justExecuted ? showStage(value, text) : showProgress(Pbr, reprinted, 4);
    };
    if (ChkSeparate->isChecked()) {
        if (justExecuted) showStage(4, "één voor één afdrukken");
        return sPrintSeparate(context_, this, run, title);
    }
    stage(4, 1, "Genereren afsluitregels");
    RowSet rows = runPrintRows(context_.gcnMain, run);
    stage(5, 2, "Genereren schermafdrukken");
    return printInvoices(context_, this, std::move(rows), ClosingLines::Normal,
                         {.windowTitle = RunPrintTitle, .noCancel = justExecuted});
}

void FrmGenereren::CmdPrintExample_Click() {
    RowSet rows = testPrintRows(context_.gcnMain, pending_->number, pending_->date);
    warn(this, "LET OP: u drukt slechts een voorbeeld van de factuur af, deze mag u NIET versturen. Er is een "
               "dummy factuurnummer gegenereerd en er zijn nog geen openstaande posten aangemaakt. Gebruik deze "
               "functie om te kijken of u facturen OK zijn");
    printInvoices(context_, this, std::move(rows), ClosingLines::Normal, {.windowTitle = "Voorbeeld van de factuur"},
                  SampleStamp);
}

void FrmGenereren::CmdPrintRun_Click(const Row& run) {
    const RunNr number = run["RunNr"].toInt();
    // The list may have been filled before a counter invoice of the run was given up, or numbered anew.
    if (issuedInvoicesOfRun(context_.gcnMain, number).isEmpty()) {
        historyTab_->sFillHistory(context_);
        tell(this, "Er is niets afgedrukt: de facturen van deze run hebben geen factuurnummer meer, of een nummer van "
                   "een latere run.");
        return;
    }
    printRun(number, run["OmschrijvingSts"].toString(), false);
}

}  // namespace bx
