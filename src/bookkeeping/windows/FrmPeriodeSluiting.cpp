#include "bookkeeping/windows/FrmPeriodeSluiting.h"

#include "bookkeeping/rules/Closings.h"
#include "bookkeeping/rules/Staging.h"
#include "bookkeeping/windows/CheckLedgerBalance.h"
#include "bookkeeping/windows/FrmFinBoekKop.h"
#include "bookkeeping/windows/PeriodJobs.h"
#include "bookkeeping/windows/YearClosingJob.h"

namespace bx {
namespace {

/// The step in which the year closing rewrites the books.
constexpr int FatalStep = 4;

}  // namespace

FrmPeriodeSluiting::FrmPeriodeSluiting(Desktop& desktop)
    : Form("FrmPeriodeSluiting", "Periode beheer", desktop.mainWindow()),
      desktop_(desktop),
      context_(desktop.context()) {
    addOption("Periode op slot zetten",
              "Dit voorkomt boekingen in een peride waarvan u bijvoorbeeld al een belastingopgave van heeft ingestuurd",
              std::make_unique<LockJob>(context_, *page_));
    addOption("Periode ontsluiten",
              "Deze optie maakt het mogelijk om een afgesloten periode weer open te zetten voor boekingen. Let op: "
              "gebruik deze optie met beleid, wijzigen van financiële gegevens kan invloed hebben op afgegeven "
              "financiële overzichten zoals belasting aangiften!",
              std::make_unique<UnlockJob>(context_, *page_));
    addOption("Jaar afsluiten",
              "Hiermee sluit u uw boekjaar af en archiveert u gegevens van het grootboek en subadministratie. De "
              "gegevens kunt u dan niet meer wijzigen maar wel inzien",
              std::make_unique<YearClosingJob>(context_, *page_));
    const QString noun = context_.projectNoun();
    addOption(noun + "en afsluiten",
              "Hiermee archiveert u afgesloten " + noun.toLower() +
                  "en. De gegevens kunt u dan niet meer wijzigen maar wel inzien",
              std::make_unique<ProjectArchiveJob>(context_, *page_));
    options_[Lock].button->setChecked(true);

    QPushButton* stop = button("CmdSteps_3", "Stoppen");
    setLayout(column({lblStep, grow(page_),
                      row({page_->CmdCheckBalance, stretch(), stop, page_->back, page_->cleanUp, page_->next})}));
    setDefaultButton(page_->next);
    setCancelButton(stop);
    // As wide as the main window, less a margin of 20 on either side.
    setPreferredSize(desktop.mainWindow()->width() - 40, 560);
    openBelow(desktop.belowToolbar() + QPoint(20, 0));

    onClick(page_->next, this, [this] { subSetStep(mintStep + 1); });
    onClick(page_->back, this, [this] { subSetStep(mintStep - 1); });
    onClick(stop, this, [this] { unload(); });
    onClick(page_->cleanUp, this, [this] { leaveFor(&Desktop::openCleanup); });
    onClick(page_->CmdCheckBalance, this,
            [this] { leaveFor([](Desktop& main) { CheckLedgerBalance(main.context(), main.mainWindow()); }); });
    on(page_->calendar->MonthView1, &QCalendarWidget::clicked, this, [this] { page_->next->setFocus(); });
}

void FrmPeriodeSluiting::addOption(const QString& title, const QString& description, std::unique_ptr<PeriodJob> job) {
    const int index = static_cast<int>(options_.size());
    QRadioButton* choice = bold(option(element("Option", index), literal(title)));
    QLabel* explanation = paragraph(element("LblOption", index), description);
    explanation->setContentsMargins(24, 0, 0, 12);
    optionPanel_->layout()->addWidget(choice);
    optionPanel_->layout()->addWidget(explanation);
    options_.push_back({choice, explanation, std::move(job)});

    // Tab comes to the chosen option, and the arrows go on from there.
    choice->setFocusPolicy(Qt::ClickFocus);
    on(choice, &QRadioButton::toggled, this,
       [choice](bool chosen) { choice->setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus); });

    for (QWidget* part : QWidgetList{choice, explanation}) {
        onEvent(part, QEvent::MouseButtonDblClick, [this, choice](QEvent&) {
            choice->click();
            if (choice->isChecked()) subSetStep(1);
            return true;
        });
    }
    onEvent(explanation, QEvent::MouseButtonPress, [choice](QEvent&) {
        choice->click();
        return true;
    });
}

PeriodJob& FrmPeriodeSluiting::chosenJob() const {
    return *std::ranges::find_if(options_, [](const Option& option) { return option.button->isChecked(); })->job;
}

void FrmPeriodeSluiting::Form_Activate() {
    if (!HasStagedLines(context_.gcnMain)) return subSetStep(0);
    if (!confirmOk(
            this,
            "Er staan nog boekingen te wachten om verwerkt te worden. U kunt deze functie alleen draaien als alle "
            "boekingen hebben plaatsgevonden. Druk op OK om naar het 'Verwerken Boekingen' scherm te gaan, "
            "daarna kunt u deze functie weer opstarten",
            windowTitle(), Icon::Exclamation)) {
        return reject();
    }
    leaveFor([](Desktop& main) {
        if (main.sUnloadAll()) main.open<FrmFinBoekKop>(Placement::Filling);
    });
}

void FrmPeriodeSluiting::Form_Unload() {
    desktop_.returnToDesktop();
}

void FrmPeriodeSluiting::leaveFor(const std::function<void(Desktop&)>& work) {
    Desktop& desktop = desktop_;
    unload();
    work(desktop);
}

void FrmPeriodeSluiting::subSetStep(int step) {
    try {
        runStep(step);
    } catch (const StepError& error) {
        reportFailure(error.step(), error, error.undone());
    } catch (const Error& error) {
        reportFailure({}, error);
    }
    (page_->next->isEnabled() ? page_->next : page_->back)->setFocus();
}

void FrmPeriodeSluiting::runStep(int step) {
    mintStep = step;
    lblStep->setText(QString("Stap %1").arg(step + 1));
    page_->clear();
    page_->next->setEnabled(true);
    page_->back->setEnabled(step > 0);
    if (step == 0) return showStart();

    switch (chosenJob().runStep(step)) {
        case PeriodJob::Outcome::Shown: return;
        case PeriodJob::Outcome::PreviousStep: return runStep(step - 1);
        case PeriodJob::Outcome::Cancelled: return runStep(0);
        case PeriodJob::Outcome::Finished: options_[Lock].button->setChecked(true); return runStep(0);
    }
}

void FrmPeriodeSluiting::showStart() {
    const Unlocking unlockable = unlocking(context_.gcnMain);
    const bool possible = unlockable == Unlocking::Possible;
    page_->say("Met deze functie sluit u een periode af. Kies uit één van de onderstaande opties.\n\n"
               "Laatste afsluitdatum: " +
               formatDate(latestClosing(context_.gcnMain).date) + unlockingText(unlockable));
    options_[Unlock].button->setEnabled(possible);
    options_[Unlock].explanation->setEnabled(possible);
    if (!possible && options_[Unlock].button->isChecked()) options_[Lock].button->setChecked(true);
    optionPanel_->show();
}

void FrmPeriodeSluiting::reportFailure(const QString& part, const Error& error, bool undone) {
    page_->next->setEnabled(false);
    // Restoring the backup is advised only where a failure may have left some of the books changed.
    const bool fatal = mintStep >= FatalStep && !undone;
    QString advice = "Sluit de afsluitfunctie af, u kunt wel gewoon verder werken maar niet afsluiten. ";
    if (fatal) advice = "Werk niet verder maar zet de backup terug, u kunt daarna wel werken maar niet afsluiten. ";
    if (undone) advice = "Het jaar is niet afgesloten en de boeken zijn zoals ze waren. U kunt gewoon verder werken. ";
    tell(this,
         "Er is een fout ontstaan bij de volgende stap: " + QString::number(mintStep + 1) + " " + part + "\n\n" +
             advice + "Geef deze melding door aan de leverancier! \n\n" + describe(error),
         fatal ? "Fatale fout" : "Fout", Icon::Critical);
}

}  // namespace bx
