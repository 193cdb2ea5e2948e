#include "shell/windows/FrmCleanup.h"

#include <QScopeGuard>

namespace bx {
namespace {

using Subject = CleanupStep::Subject;

constexpr char IntroductionText[] =
    "Met deze functie schoont u Brelafonix op. Alle afspraken voor een bepaalde datum , cliëntkaarten die u op "
    "'verwijderen' heeft staan en niet-courante stamgegevens kun u hier verwijderen. \n"
    "Voordat u verwijdert wordt aangegeven welke gegevens het betreft. Indien de gegevens nog ergens aan gekoppeld "
    "zijn of in gebruik zijn dat worden deze niet meegenomen in de opschoningsfunctie \n\n"
    "Het is aan te raden om deze functie in ieder geval uit te voeren na een periode beheer\n\n"
    "U wordt stap voor stap door het opschoningsproces geleid door steeds op de knop 'OK' te drukken, de gegevens "
    "worden dan daardwerkelijk verwijderd. \n"
    "U kunt een bepaalde opschoning overslaan door op 'overslaan' te drukken.";
constexpr char FinishedText[] =
    "U bent gereed met de opschoonfunctie. Het is aan te raden om hierna de compact functie uit te voeren";

QString explanationOf(const CleanupStep& step, bool empty) {
    if (step.subject == Subject::Appointments) {
        if (empty) return "Er zijn geen afspraken om te verwijderen, selecteer eventueel een andere datum.";
        return "Er zijn afspraken vóór de geselecteerde datum die u veilig uit het systeem kunt verwijderen. Ze zijn "
               "niet gebonden aan een behandeling of dienen nog gefactureerd te worden\n\n"
               "Dubbelklik op een afspraak om deze nog niet definitief te verwijderen";
    }
    if (step.subject == Subject::Cards) {
        if (empty) {
            return "Er zijn geen cliëntkaarten welke verwijderd kunnen worden. Als u clientkaarten op 'verwijderen' "
                   "hebt staan dan zijn deze nog gerelateerd aan openstaande facturen e/o afspraken";
        }
        return "De onderstaande cliëntkaarten staan klaar om verwijderd te worden. U heeft aangegeven dat deze weg "
               "kunnne en er zijn geen gerelateerde openstaande facturen e/o afspraken meer aan deze cliënten "
               "gekoppeld dus u kunt ze probleemloos verwijderen";
    }
    return QString("Onderstaande niet-actieve %1 kunt u verwijderen\n\nDubbel klik op een code om deze niet te "
                   "verwijderen. Druk op Overslaan om geen enkele code te verwijderen")
        .arg(step.listNoun);
}

Columns columnsOf(const CleanupStep& step, const RowSet& candidates) {
    Columns columns;
    for (const QString& name : candidates.columns()) {
        const bool isText =
            std::ranges::any_of(candidates, [&](const Row& row) { return row[name].type() == Value::Type::Text; });
        columns.push_back({.field = name, .caption = name, .width = isText ? 230 : 95});
    }
    if (step.subject == Subject::Appointments) columns.front().width = 0;
    return columns;
}

}  // namespace

FrmCleanup::FrmCleanup(Desktop& desktop)
    : Form("FrmCleanup", "Opruimen oude gegevens", desktop.mainWindow()),
      desktop_(desktop),
      context_(desktop.context()) {
    explanation_->setAlignment(Qt::AlignTop);
    setLayout(column({
        row({grow(explanation_), top(image_)}),
        PicDate,
        grow(MSHFlexGrid1, 100),
        stretch(),
        feedback_,
        deleteHint_,
        row({label({}, "Stap"), TxtSturing, stretch(), stop_, back_, skip_, ok_}),
    }));
    setCancelButton(stop_);
    // The steps' own order: from a typed date, Tab goes on to the list and OK, which take it, not to Stoppen.
    QWidget* previous = MSHFlexGrid1;
    for (QWidget* action : {ok_, skip_, back_, stop_}) setTabOrder(std::exchange(previous, action), action);
    setPreferredSize(900, 540);
    DTPicker1->setValue(context_.today().addMonths(-6));
    sShowStep();

    onClick(ok_, this, &FrmCleanup::ok_Click);
    onClick(skip_, this, [this] { turnPage(1); });
    onClick(back_, this, [this] { turnPage(-1); });
    onClick(stop_, this, &FrmCleanup::stop_Click);
    on(DTPicker1, &DateBox::edited, this, &FrmCleanup::sShowStep);
    // A date being typed brings its own list, which OK takes first.
    on(DTPicker1, &QLineEdit::textChanged, this, [this](const QString& shown) {
        if (step()) ok_->setEnabled(!candidates_.isEmpty() || shown != formatDate(listedUpTo_));
    });
    on(MSHFlexGrid1, &QAbstractItemView::doubleClicked, this, &FrmCleanup::sDeleteEntry);
    onKey(MSHFlexGrid1, [this](const QKeyEvent& key) {
        if (key.key() == Qt::Key_Backspace) sDeleteEntry();
        return key.key() == Qt::Key_Backspace;
    });
}

void FrmCleanup::Form_Activate() {
    focusNextAction();
}

void FrmCleanup::Form_Unload() {
    desktop_.returnToDesktop();
}

const CleanupStep* FrmCleanup::step() const {
    const int index = page_ - Introduction - 1;
    return index >= 0 && index < std::ssize(cleanupSteps()) ? &cleanupSteps()[index] : nullptr;
}

void FrmCleanup::turnPage(int direction) {
    do {
        page_ += direction;
        sShowStep();
    } while (step() && step()->subject == Subject::MasterRows && candidates_.isEmpty());
    focusNextAction();
}

void FrmCleanup::sShowStep() {
    const bool introduction = page_ == Introduction;
    // Emptied first: should the query fail, the rows of another step must not be there to delete.
    showCandidates({});
    explanation_->clear();
    feedback_->clear();
    TxtSturing->setNum(page_);
    image_->setVisible(introduction);
    PicDate->setVisible(step() && step()->subject == Subject::Appointments);
    for (QPushButton* action : {ok_, skip_, back_}) action->setVisible(introduction || step());
    ok_->setText(introduction ? "OK" : "OK  / Verwijderen");
    skip_->setEnabled(!introduction);
    back_->setEnabled(!introduction);
    if (!step()) {
        ok_->setEnabled(introduction);
        return explanation_->setText(introduction ? IntroductionText : FinishedText);
    }

    // Disabled only should the query fail: OK may have the focus, and keeps it when the new list has rows.
    auto nothingToDelete = qScopeGuard([this] { ok_->setEnabled(false); });
    listedUpTo_ = DTPicker1->value();
    // The wizard holds the rest of the program meanwhile, so these stay held until it deletes.
    RowSet candidates = cleanupCandidates(context_, *step(), listedUpTo_, desktop_.heldCards());
    nothingToDelete.dismiss();
    explanation_->setText(explanationOf(*step(), candidates.isEmpty()));
    ok_->setEnabled(!candidates.isEmpty());
    MSHFlexGrid1->setColumns(columnsOf(*step(), candidates));
    showCandidates(std::move(candidates));
}

void FrmCleanup::showCandidates(RowSet candidates) {
    candidates_ = std::move(candidates);
    MSHFlexGrid1->setRows(candidates_);
    MSHFlexGrid1->setCurrentRow(0);
    MSHFlexGrid1->setVisible(!candidates_.isEmpty());
    deleteHint_->setVisible(!candidates_.isEmpty());
}

void FrmCleanup::focusNextAction() {
    for (QPushButton* action : {ok_, skip_, stop_}) {
        if (!action->isHidden() && action->isEnabled()) return action->setFocus();
    }
}

void FrmCleanup::sDeleteEntry() {
    const int spared = MSHFlexGrid1->currentRow();
    if (spared < 0) return;
    RowSet rest(candidates_.columns());
    for (int position = 0; position < candidates_.size(); ++position) {
        if (position != spared) rest.append(candidates_[position]);
    }
    showCandidates(std::move(rest));
    MSHFlexGrid1->setCurrentRow(std::min(spared, candidates_.size() - 1));
    feedback_->setText(
        QString(candidates_.isEmpty() ? "U heeft alle items uit de lijst gehaald."
                                      : "U heeft een item uit de lijst gehaald, dit item wordt niet verwijderd.") +
        " U kunt door op '<<vorige' en vervolgens op 'overslaan' of 'OK' te drukken de initiële selectie "
        "weer terugkrijgen. Alle items, die u tot dan toe uit de lijst had gehaald, zijn dan weer terug "
        "in de lijst");
    if (candidates_.isEmpty()) focusNextAction();
}

void FrmCleanup::ok_Click() {
    if (const CleanupStep* current = step()) {
        const QString question = QString("Wilt u de %1 in de lijst definitief verwijderen?").arg(current->noun);
        if (!confirm(this, question, windowTitle(), Icon::Exclamation)) {
            sShowStep();
            return focusNextAction();
        }
        const BusyCursor busy;
        sDeleteRecords(context_, *current, candidates_);
    }
    turnPage(1);
}

void FrmCleanup::stop_Click() {
    const bool finished = page_ != Introduction && !step();
    if (finished ||
        confirm(this, "Wilt u stoppen met de opschoonfunctie?", windowTitle(), Icon::Question, Answer::No)) {
        unload();
    }
}

}  // namespace bx
