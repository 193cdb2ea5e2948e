#include "bookkeeping/windows/FrmBTWaangifte.h"

#include "bookkeeping/rules/Staging.h"
#include "reports/windows/PrintService.h"

namespace bx {
namespace {

constexpr char Caption[] = "BTW aangifte";

constexpr std::array StepCaptions{
    "Stap 1 van 5: selecteer periode",
    "Stap 2 van 5: Voer de gegevens in op de site van de Belastingdienst",
    "Stap 3 van 5: Voer het saldo in",
    "Stap 4 van 5: Selecteer dagboek en grootboekrekeningen",
    "Stap 5, laatste stap: Samenvatting, Verwerk BTW",
    "Stap 6: Gereed",
};

constexpr char BeforeBooking[] =
    "De BTW rekeningen worden nu 'leeg' geboekt en de BTW periode afgesloten. U kunt na het afsluiten niet meer via "
    "Brelafonix de BTW aangifte doen. Doe dit dus pas als u ook de belastingaangifte definitief gemaakt heeft (op de "
    "site van de belastingdienst of via uw accountant)\n\nHet is aan te raden om ook de periode 'op slot te zetten', "
    "zo kunt u niet per ongeluk nog boeken in deze periode. U kunt de periode wel weer openen in het scherm Periode "
    "beheer\n\n\n\nDruk nu op Volgende om de BTW te verwerken";

Trap operateTrap(int index) {
    return {{}, "\nmodule: CmdOperate, index: " + QString::number(index)};
}

QString previousEndText(PreviousVatReturn previous) {
    return (previous.filed ? "Einddatum laatste aangifte: "
                           : "Datum laatste periodesluiting (er is nog geen BTW aangifte gedaan met Brelafonix): ") +
           formatDate(previous.end);
}

QString transferText(const QString& interimAccount, Decimal saldo) {
    const QString booked = "De BTW rekeningen zijn succesvol overgeboekt op rekening: \n" + interimAccount +
                           " ten bedrage van " + formatNumber(saldo, NumberFormat::Currency);
    const QString advice = " uw rekening, het bedrag onder 'Overboeken' boeken met als tegenrekening " + interimAccount;
    if (saldo <= 0) return booked + " (Debet).\n U kunt, op het moment het bedrag is bijgeschreven op" + advice;
    return booked + " (Credit).\n U kunt, op het moment het bedrag is afgeschreven van" + advice +
           ". U dient dan de knop 'wissel debet/credit te gebruiken om de bankrekening te crediteren en de "
           "tussenrekening te debiteren";
}

}  // namespace

FrmBTWaangifte::FrmBTWaangifte(Desktop& desktop) : FrmBTWaangifte(desktop, previousVatReturn(desktop.context())) {}

FrmBTWaangifte::FrmBTWaangifte(Desktop& desktop, PreviousVatReturn previous)
    : Form("FrmBTWaangifte", Caption, desktop.mainWindow()),
      desktop_(desktop),
      context_(desktop.context()),
      previousEnd_(panel("PicBTW_0", row({label("Label1_5", previousEndText(previous))}))),
      period_(new VatPeriodPanel(previous)) {
    // The list takes the spare room while it is shown.
    setLayout(column({previousEnd_, period_, grow(overview_, 100), saldo_, accounts_, summary_, stretch(),
                      panel("PicBTW_7", row({grow(stepCaption_), back_, next_, cancel_}))}));
    Check1->setChecked(true);
    showPanels();
    setCancelButton(cancel_);
    setPreferredSize(880, 520);

    onClick(next_, this, &FrmBTWaangifte::goForward);
    onClick(back_, this, [this] { subSetStep(Step{static_cast<int>(step_) - 1}); });
    onClick(cancel_, this, [this] { unload(); });
    onClick(overview_->printButton, this, &FrmBTWaangifte::printOverview, operateTrap(1));
}

void FrmBTWaangifte::Form_Activate() {
    if (!closeWhenLinesWait()) next_->setFocus();
}

// The booking would post those lines too. They can also be entered while this window is open.
bool FrmBTWaangifte::closeWhenLinesWait() {
    if (!HasStagedLines(context_.gcnMain)) return false;
    next_->setEnabled(false);
    stepCaption_->setText("U kunt geen BTW aangeven, verwerk eerst de ingeboekte betalingen (knop Inboeken)f");
    warn(this,
         "Let op: er staan nog boekingen klaar om verwerkt te worden in het scherm 'Inboeken'\nU dient deze eerst "
         "te verwerken alvorens u de BTW aangifte kunt uitvoeren!\nDe BTW aangifte wordt nu afgesloten");
    return unload();
}

// Bookings and invoices can be posted while this window is open; their VAT must not be swept away undeclared.
bool FrmBTWaangifte::figuresChanged() {
    return vatSaldo(context_.gcnMain, period_->period()) != saldo_->saldo().computed;
}

void FrmBTWaangifte::goForward() {
    if (step_ == Step::Done) return accept();
    if (closeWhenLinesWait()) return;
    if (const VatPeriod period = period_->period(); period.last < period.first) {
        return warn(this, "De einddatum ligt vóór de begindatum, kies een andere periode");
    }
    if (step_ == Step::Saldo) saldo_->TxtSaldo_LostFocus();
    if (step_ == Step::Accounts && !accounts_->isComplete()) {
        return tellToChoose(this, accounts_->firstEmpty(),
                            "Kies eerst de verzamelrekening, het memoriaal dagboek en de resultatenrekening", {},
                            Icon::Exclamation);
    }
    if (step_ == Step::Summary && figuresChanged()) {
        warn(this, "Er is intussen BTW geboekt in deze periode. Controleer de nieuwe bedragen");
        return subSetStep(Step::Overview);
    }
    if (step_ == Step::Summary && !guarded(this, std::bind_front(&FrmBTWaangifte::book, this), operateTrap(0))) return;
    subSetStep(Step{static_cast<int>(step_) + 1});
}

void FrmBTWaangifte::subSetStep(Step step) {
    // First the figures: a step never shows those of another period.
    VatOverview figures;
    if (step == Step::Overview) figures = PrepareVatOverview(context_, period_->period());

    step_ = step;
    stepCaption_->setText(StepCaptions.at(static_cast<size_t>(step)));
    showPanels();
    switch (step) {
        case Step::Period:
        case Step::Accounts: return next_->setFocus();
        case Step::Overview: return showOverview(figures);
        case Step::Saldo: return saldo_->setFocus(Qt::TabFocusReason);
        case Step::Summary: return summaryText_->setText(BeforeBooking);
        case Step::Done: return next_->setText("Stoppen");
    }
}

void FrmBTWaangifte::showPanels() {
    const auto shownFrom = [this](Step first) { return step_ >= first && step_ < Step::Summary; };
    previousEnd_->setVisible(shownFrom(Step::Period));
    period_->setVisible(shownFrom(Step::Period));
    period_->setEnabled(step_ == Step::Period);
    overview_->setVisible(shownFrom(Step::Overview));
    overview_->offerPrint(step_ == Step::Overview);
    saldo_->setVisible(shownFrom(Step::Saldo));
    saldo_->showInstruction(step_ == Step::Saldo);
    accounts_->setVisible(shownFrom(Step::Accounts));
    summary_->setVisible(step_ >= Step::Summary);
    back_->setEnabled(step_ != Step::Period);
    for (QWidget* control : QWidgetList{Check1, back_, cancel_}) control->setVisible(step_ != Step::Done);
}

void FrmBTWaangifte::showOverview(const VatOverview& figures) {
    overview_->setOverview(figures);
    saldo_->startWith(figures.saldo);
    overview_->printButton->setFocus();
    if (figures.totals.isEmpty()) {
        stepCaption_->setText("Geen BTW bedragen aanwezig");
        tell(this,
             "U heeft geen BTW om aan te geven\n\nHet is wel aan te raden deze functie te doorlopen tot het einde. "
             "U sluit hiermee de BTW periode af en kunt de periode op slot zetten");
    } else if (confirm(this, "Wilt u het BTW rapport nu afdrukken", Caption, Icon::Information)) {
        overview_->printButton->click();
    }
}

void FrmBTWaangifte::printOverview() {
    // Another report may have replaced the period line since the overview was made.
    PrepareVatOverview(context_, period_->period());
    printReport(context_, this, {.templateName = "fin103a.rpt", .windowTitle = Caption});
}

void FrmBTWaangifte::book() {
    const VatOutcome outcome = BookVatReturn(context_, {.period = period_->period(),
                                                        .journal = accounts_->journal->key().toInt(),
                                                        .interimAccount = accounts_->interim->key().toInt(),
                                                        .resultAccount = accounts_->result->key().toInt(),
                                                        .difference = saldo_->saldo().difference(),
                                                        .lockPeriod = Check1->isChecked()});
    QStringList paragraphs{outcome.posted ? transferText(accounts_->interim->currentText(), saldo_->saldo().entered)
                                          : "Er zijn geen BTW boekingen gemaakt in deze periode."};
    if (outcome.locked) {
        paragraphs
            << "U heeft de periode afgesloten, hiermee voorkomt u dat u per abuis boekingen maakt in de periode. "
               "U kunt de periode wel weer openzetten in het menu 'financieel / periode beheer'";
    }
    paragraphs << "De BTW periode is definitief afgesloten. U kunt niet meer via Brelafonix de BTW over de afgelopen "
                  "periode genereren";
    summaryText_->setText(paragraphs.join("\n\n"));
}

}  // namespace bx
