#include "courses/windows/FrmProjectKop.h"

#include "core/windows/dFrmDialog.h"
#include "core/windows/dFrmListview.h"
#include "courses/windows/FrmProject.h"
#include "courses/windows/FrmProjectCourse.h"

namespace bx {
namespace {

constexpr char ShowAllKey[] = "OverzichtProjectToonAlles";

bool isEnrolment(const Row& row) {
    return row["ProjType"].toBool();
}

QString startText(const Row& row) {
    return formatDate(row["Start"].toDate(), "dd-MM-yyyy");
}

/// The pick list's own, over the rows of the course overview.
Columns courseColumns() {
    const auto dateOf = [](const char* field) {
        return [field](const Row& row) { return formatDate(row[field].toDate(), "dd-MM-yyyy"); };
    };
    return {
        {"prID", "Nr", 47},
        {.field = "prStartDatum", .caption = "Startdatum", .width = 80, .right = true, .text = dateOf("prStartDatum")},
        {"prDescription", "Naam", 133},
        {.field = "prDescriptionLong", .caption = "Omschrijving", .width = 200, .right = true},
        {.field = "prEinddatum", .caption = "Einddatum", .width = 80, .text = dateOf("prEinddatum")},
        {"prProjectType", "Categorie", 67},
        {"Methode", "Soort", 67},
        {"Srt", "C/A", 67},
        {"StatusBehandeling", "Status", 67}};
}

/// Marks what has stopped or is about to. A picture, since a back colour would vanish under the selection.
QIcon progressMarker(const Row& row) {
    const auto progress = row["stsProj"].toCode<Progress>();
    if (progress == Progress::Running) return {};
    QPixmap square(12, 12);
    square.fill(progress == Progress::Stopped ? bgr(0x0000FF) : bgr(0x80C0FF));
    QIcon marker(square);
    marker.addPixmap(square, QIcon::Selected);
    return marker;
}

QColor FormatProjectKop(const Row& row, int column) {
    return column > 0 && isEnrolment(row) ? bgr(0xC0FFC0) : QColor();
}

Trap trapFor(int button) {
    return {QString("Er is een fout ontstaan in module ControlButton(%1) met onderstaande omschrijving:\n").arg(button),
            {}};
}

}  // namespace

FrmProjectKop::FrmProjectKop(Desktop& desktop) : Panel("FrmProjectKop", {}, desktop), noun_(context_.projectNoun()) {
    setWindowTitle(noun_ + "en/Cursussen/Abonnementen");
    // The category takes the rest of the width, and gives it back first, so that the status shows whole.
    MSHFlexGrid1->setColumns(
        {{.width = 20, .text = [](const Row&) { return QString(); }, .icon = progressMarker},
         {"Nr", "Nr", 33},
         {.caption = "Start", .width = 73, .text = startText},
         {.field = "Categorie_code", .caption = "Categorie_code", .width = 92, .stretch = true, .yields = true},
         {"Status", "Status", 60}});
    MSHFlexGrid1->setAlternatingRowColors(false);
    MSHFlexGrid1->setBackColors(FormatProjectKop);
    MSHFlexGrid1->setToolTip("Dubbel klik op een regel om het detailscherm te openen");
    filter_->setValue(context_.ReadIniFlag("Defaults", ShowAllKey, "True") ? Show::All : Show::Current);

    const auto command = [this](int index, const char* caption, void (FrmProjectKop::*handler)()) {
        QPushButton* control = button(element("CmdControlButton", index), caption);
        onClick(control, this, handler, trapFor(index));
        return control;
    };
    QPushButton* removeButton = command(1, "Verwijder", &FrmProjectKop::remove);
    setLayout(column({grow(MSHFlexGrid1), row({stretch(), filter_}),
                      panel("PicButtons", row({command(0, "Open", &FrmProjectKop::openCurrent), removeButton, stretch(),
                                               command(2, "Nieuw", &FrmProjectKop::add)}))}));
    layout()->setContentsMargins(6, 6, 6, 6);
    layout()->setSpacing(3);

    on(MSHFlexGrid1, &Grid::rowActivated, this, &FrmProjectKop::openCurrent, trapFor(0));
    onKey(MSHFlexGrid1, [removeButton](const QKeyEvent& key) {
        if (key.key() != Qt::Key_Delete && key.key() != Qt::Key_Backspace) return false;
        removeButton->click();
        return true;
    });
    on(filter_, &ShowFilter::changed, this, [this] {
        context_.WriteIni("Defaults", ShowAllKey, filter_->value() == Show::All ? "True" : "False");
        desktop_.refreshPanels();
    });
}

void FrmProjectKop::refresh() {
    MSHFlexGrid1->setRows(
        projectsAndEnrolments(context_.gcnMain, context_.gintAdresnummer, filter_->value(), context_.today()));
    MSHFlexGrid1->setCurrentRow(0);
}

void FrmProjectKop::openCurrent() {
    if (!MSHFlexGrid1->current()) {
        desktop_.setMessage("Er zijn geen " + windowTitle() + " om te openen");
        return MSHFlexGrid1->setFocus();
    }
    const Row selected = *MSHFlexGrid1->current();
    if (isEnrolment(selected)) return openEnrolment(selected);
    FrmProject(desktop_, selected["Nr"].toInt()).exec();
}

void FrmProjectKop::remove() {
    if (!MSHFlexGrid1->current()) return;
    const Row selected = *MSHFlexGrid1->current();
    const QString number = selected["Nr"].toString();
    if (!isEnrolment(selected)) {
        const QString question = "Wilt u het de gehele " + noun_ + "kaart met nummer " + number + " en startdatum " +
                                 startText(selected) +
                                 " Verwijderen ?\n\nDoe dit alleen als de kaart per ongeluk is aangemaakt, anders is "
                                 "het beter deze te verwijderen door de opschoningsfunctie";
        if (confirm(this, question, {}, Icon::Exclamation, Answer::No))
            deleteProject(context_.gcnMain, selected["Nr"].toInt());
        return refresh();
    }
    enum { Cancel, Remove, Deactivate };
    const QString question =
        "Cursus/Abonnement " + number +
        " Stoppen\n\nWilt u de relatie op niet-actief zetten (aanbevolen, historie blijft bewaard) \n"
        "of wilt u deze relatie definitief verwijderen uit de cursus en abonnementenadministratie (niet aanbevolen, "
        "doe dit alleen als u de relatie per ongeluk hebt toegevoegd)";
    const int answer = dFrmDialog(this, "Verwijderen uit cursus/abonnement", question,
                                  {"Annuleren", "Verwijderen", "Niet-actief maken"})
                           .ask(Cancel);
    if (answer == Deactivate) openEnrolment(selected);
    if (answer != Remove) return;
    removeEnrolment(context_.gcnMain, selected["Nr"].toInt(), context_.gintAdresnummer);
    refresh();
}

void FrmProjectKop::add() {
    if (context_.gintAdresnummer == 0) return desktop_.setMessage("Maak eerst een cliëntkaart aan");
    enum { Cancel, Project, Enrolment };
    const int answer =
        dFrmDialog(this, "Aanmaken nieuwe " + noun_ + " kaart, cursus of abonnement",
                   "Wilt u een nieuwe " + noun_ + " kaart aanmaken of de relatie aan een cursus/abonnement koppelen?",
                   {"Annuleren", literal(noun_), "Cursus/Abonnement"})
            .ask(Cancel);
    if (answer == Project) FrmProject(desktop_, std::nullopt).exec();
    if (answer == Enrolment) enrolInCourse();
}

void FrmProjectKop::openEnrolment(const Row& enrolment) {
    const Show show = enrolment["stsProj"].toCode<Progress>() == Progress::Stopped ? Show::All : Show::Current;
    if (const CourseDetail* course = FrmProjectCourse::openOn(desktop_).switchTo(enrolment["Nr"].toInt())) {
        course->participants().openRelation(context_.gintAdresnummer, show);
    }
}

void FrmProjectKop::enrolInCourse() {
    const std::optional<CourseNr> chosen = fSelectCourse();
    if (!chosen) return;
    if (const CourseDetail* course = FrmProjectCourse::openOn(desktop_).switchTo(*chosen)) {
        course->participants().enrolRelation(context_.gintAdresnummer);
    }
}

std::optional<CourseNr> FrmProjectKop::fSelectCourse() {
    dFrmListview dialog(
        this, {.mode = dFrmListview::Mode::CallerTicks,
               .caption = "Selecteer cursus of abonnement",
               .explanation = "Selecteer een cursus of abonnement uit de lijst en druk op de knop 'Selecteer\n\nToets "
                              "één of meer letters in om snel in de gesorteerde kolom te zoeken",
               .columns = courseColumns(),
               .rows = courseOverview(context_.gcnMain, Show::Current, context_.today()),
               .checkBoxes = false,
               .escapeCancels = false});
    dialog.OKButton->setText("Selecteer");
    dialog.openBelow(desktop_.belowToolbar() + QPoint(10, 0));
    if (dialog.ask() != dFrmListview::Choice::Ok) return std::nullopt;
    return (*dialog.ListView1->current())["prID"].toInt();
}

}  // namespace bx
