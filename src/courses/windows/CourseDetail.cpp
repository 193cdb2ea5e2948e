#include "courses/windows/CourseDetail.h"

#include "core/rules/MasterTables.h"
#include "courses/rules/CourseInvoicing.h"
#include "invoicing/windows/InvoiceCard.h"
#include "platform/Launch.h"
#include "relations/rules/Numbers.h"
#include "relations/windows/frmAdreslabel.h"

#include <QScopedValueRollback>

namespace bx {

CourseDetail::CourseDetail(Desktop& desktop) : desktop_(desktop), context_(desktop.context()) {
    layOut();
    status_->setRows(currentTreatmentStatuses(context_.gcnMain), "Statusnummer", "StatusBehandeling");
    RowSet categories = currentDiagnoses(context_.gcnMain);
    std::ranges::stable_sort(categories, {},
                             [](const Row& row) { return nameKey(row["DiagnoseOmschrijving"].toString()); });
    category_->setRows(std::move(categories), "DiagnoseCode", "DiagnoseOmschrijving");

    on(status_, &PickList::picked, this, &CourseDetail::subSetDtpicker);
    for (QRadioButton* kind : OptType) on(kind, &QRadioButton::clicked, this, &CourseDetail::showKind);
    on(invoicing_, &InvoicingTab::datesShifted, participants_, &CourseList::subSetListview);
    // The lists of another tab may need more room than the window has, or less.
    on(SSTab1, &QTabWidget::currentChanged, this, [this] {
        if (Form* window = Form::of(this)) window->fitToLists();
    });
    for (CourseList* people : {participants_, teachers_})
        on(people, &CourseList::changed, this, [this] { desktop_.refreshPanels(); });
}

void CourseDetail::layOut() {
    const auto command = [this](int index, const char* caption, const char* toolTip, auto handler) {
        QPushButton* control = button(element("CmdButton", index), caption, toolTip);
        onClick(control, this, handler,
                {"Er is een fout opgetreden met onderstaande beschrijving.\nBeschrijving: ", {}});
        return control;
    };
    const auto saveAndStay = [this] {
        if (hasStatus() && acceptsMissingProducts()) save();
    };
    QToolButton* CmdShowPraktijk = iconButton("CmdShowPraktijk", "down", "Kies het filiaal");
    onClick(CmdShowPraktijk, this, &CourseDetail::pickBranch);
    for (QLineEdit* box : {number_, branch_}) shownOnly(box);
    end_->allowEmpty(context_.today());
    for (QWidget* tab : QWidgetList{participants_, teachers_, days_}) SSTab1->addTab(tab, {});
    SSTab1->addTab(products_, "Producten");
    SSTab1->addTab(invoicing_, "Facturatie");

    QHBoxLayout* fields = row({
        grow(form({{"Volgnummer", row({number_, panel("FraType", row({OptType[0], OptType[1]})), stretch()})},
                   {"Naam", name_},
                   {"Beschrijving", description_}}),
             3),
        grow(form({{"Startdatum", row({start_, calendarButton("CmdGetDate_0", start_), stretch(), endLabel_, end_})},
                   {"Status", status_},
                   {"Categorie", category_},
                   {"Filiaal", row({branch_, CmdShowPraktijk})}}),
             2),
    });
    QPushButton* discard = command(1, "&Annuleren", "Afsluiten zonder bewaren", &CourseDetail::cancel);
    cancels(discard);
    setLayout(column({
        fields,
        grow(SSTab1),
        panel("PicButtons",
              row({command(3, "Incidenteel Factureren", "Aanmaken eenmalige factuur ", &CourseDetail::invoiceTicked),
                   command(4, "@ Mail ", "Alle cliënten e-mailen", &CourseDetail::mailParticipants), stretch(),
                   command(2, "Op&slaan", "Tussentijds bewaren", saveAndStay),
                   command(0, "Opslaan && sluiten", "Bewaren en afsluiten", &CourseDetail::saveAndClose), discard})),
    }));
    fields->insertSpacing(1, 14);
    setFocusProxy(name_);
}

void CourseDetail::open(CourseNr course) {
    stored_ = readCourse(context_.gcnMain, course);
    openedRunning_ = isRunningStatus(context_.gcnMain, stored_.status);
    number_->setText(QString::number(course));
    start_->setValue(stored_.start);
    end_->setValue(stored_.end);
    name_->setText(stored_.name);
    description_->setText(stored_.description);
    branch_->setText(stored_.branch);
    status_->setKey(stored_.status);
    category_->setKey(stored_.category);
    OptType.at(static_cast<size_t>(stored_.kind))->setChecked(true);
    invoicing_->fill(stored_);
    showKind();
    showEndDate(!openedRunning_);
    for (CourseList* list : std::array<CourseList*, 4>{participants_, teachers_, days_, products_})
        list->subSetListview();
}

Course CourseDetail::shown() const {
    Course course{
        .number = stored_.number,
        .start = start_->value(),
        .end = end_->value(),
        .name = name_->text(),
        .description = description_->text(),
        .status = status_->key(),
        .category = category_->key(),
        .branch = branch_->text(),
        .kind = OptType[0]->isChecked() ? CourseKind::Course : CourseKind::Subscription,
    };
    invoicing_->readInto(course);
    return course;
}

void CourseDetail::showKind() {
    for (QRadioButton* kind : OptType) bold(kind, kind->isChecked());
    const CourseWords words = wordsFor(shown().kind);
    SSTab1->setTabText(SSTab1->indexOf(participants_), words.participants);
    SSTab1->setTabText(SSTab1->indexOf(teachers_), words.teachers);
    SSTab1->setTabText(SSTab1->indexOf(days_), words.dates);
}

void CourseDetail::showEndDate(bool shown) {
    endLabel_->setVisible(shown);
    end_->setVisible(shown);
}

void CourseDetail::subSetDtpicker() {
    const bool running = isRunningStatus(context_.gcnMain, status_->key());
    showEndDate(!running);
    if (running != openedRunning_) end_->setValue(running ? QDate() : context_.today());
    // A course that is stopped again needs its end date back: without one it would go on being invoiced.
    if (!running && !end_->value().isValid()) end_->setValue(stored_.end.isValid() ? stored_.end : context_.today());
}

void CourseDetail::pickBranch() {
    const auto branch =
        pickRow(branch_, "ListView2", {{"AgendacodePt", "Filiaal", 67}, {"Praktijkadres", "Adres", 200}},
                currentBranches(context_.gcnMain), branch_->text());
    if (branch) branch_->setText((*branch)["AgendacodePt"].toString());
}

bool CourseDetail::acceptsMissingProducts() {
    return products_->list().rowCount() > 0 || stored_.method == InvoiceMethod::Manual ||
           confirmOk(this,
                     "Waarschuwing: u heeft geen producten toegevoegd, hierdoor kunnen facturen niet automatisch "
                     "gegenereerd worden en bij incidenteel factureren moet u zelf de producten toevoegen!\n\n"
                     "Druk op Annuleren om eerst een product toe te voegen, OK om verder te gaan",
                     {}, Icon::Exclamation);
}

void CourseDetail::save() {
    const Course course = shown();
    subSaveRecord(context_.gcnMain, course);
    stored_ = course;
    invoicing_->clearWarning();
    participants_->subSetListview();
    desktop_.refreshPanels();
}

bool CourseDetail::hasStatus() {
    // A course without a status is in no list to open it again.
    return isChosen(this, status_, "U dient een status te kiezen");
}

void CourseDetail::saveAndClose() {
    if (!hasStatus() || !acceptsMissingProducts()) return;
    save();
    emit finished();
}

void CourseDetail::cancel() {
    if (acceptsMissingProducts()) emit finished();
}

void CourseDetail::invoiceTicked() {
    if (!hasStatus()) return;
    const Course course = shown();
    storeCourseFields(context_.gcnMain, course);
    SSTab1->setCurrentWidget(participants_);
    Grid& list = participants_->list();
    if (list.tickedRows().isEmpty()) {
        return tellToChoose(this, &list,
                            "U heeft geen cliënten geselecteerd. Vink de cliënten aan waar u een incidentele factuur "
                            "heen wilt sturen en voer deze functie opnieuw uit",
                            {}, Icon::Information);
    }
    if (!confirm(this, "Wilt u per geselecteerde cliënt(en) een factuurvoorstel aanmaken?", "Incidenteel factureren"))
        return;
    for (int position = 0; position < list.rowCount(); ++position) {
        if (!list.isTicked(position)) continue;
        const RelationNr relation = list.rowAt(position)["pcrRelation"].toInt();
        const InvoiceNr invoice = subCreateInvoice(context_, course, relation, list.rowAt(position)["Naam"].toString());
        list.setTicked(position, false);
        const QScopedValueRollback participant(context_.gintAdresnummer, relation);
        openCourseInvoice(desktop_, invoice);
    }
    participants_->refill();
}

void CourseDetail::mailParticipants() {
    const Course course = shown();
    const QStringList participants = enrolledMailAddresses(context_.gcnMain, course.number, Role::Participant);
    const QStringList everybody = participants + enrolledMailAddresses(context_.gcnMain, course.number, Role::Teacher);
    if (everybody.isEmpty()) return tell(this, "Geen enkele relatie heeft een e-mail adres");

    const CourseWords words = wordsFor(course.kind);
    frmAdreslabel lists(
        this,
        {{.caption = words.participants, .text = mailRecipients(context_, participants), .mailButton = true},
         {.caption = words.participants + " en " + words.teachers,
          .text = mailRecipients(context_, everybody),
          .mailButton = true}},
        "e-Mail adressen");
    if (const auto choice = lists.ask())
        SendMail(choice->text, "Betreft: " + words.kind.toLower() + " " + course.name, {});
}

}  // namespace bx
