#include "courses/windows/FrmProjectCourse.h"

#include "core/windows/dFrmDialog.h"

namespace bx {

FrmProjectCourse::FrmProjectCourse(Desktop& desktop)
    : Form("FrmProjectCourse", {}, desktop.mainWindow()),
      overview_(new CourseOverview(desktop)),
      detail_(new CourseDetail(desktop)) {
    screens_->addWidget(overview_);
    screens_->addWidget(detail_);
    setPreferredSize(1140, 580);
    guarded(
        this, [this] { subSetScreen(overview_); },
        {"Er is een fout onstaan in module Form_Load met de omschrijving hieronder. U kunt verder werken \n\n", {}});

    on(overview_, &CourseOverview::opened, this, &FrmProjectCourse::subOpenCourse);
    on(overview_, &CourseOverview::added, this, [this](CourseNr course) {
        subOpenCourse(course);
        detail_->showInvoicing();
    });
    on(overview_, &CourseOverview::closed, this, &Form::accept);
    on(detail_, &CourseDetail::finished, this, [this] { subSetScreen(overview_); });
}

void FrmProjectCourse::subSetScreen(QWidget* screen) {
    screens_->setCurrentWidget(screen);
    screen->setFocus();
    setWindowTitle(showsOverview() ? "Cursus en abonnement administratie - Overzicht"
                                   : "Cursus en abonnement administratie - Detail");
    if (showsOverview()) overview_->refresh();
    // The detail's lists may have widened the window, and the overview's may not need that.
    fitToLists();
}

void FrmProjectCourse::subOpenCourse(CourseNr course) {
    detail_->open(course);
    subSetScreen(detail_);
}

CourseDetail* FrmProjectCourse::switchTo(CourseNr course) {
    if (!showsOverview()) {
        if (detail_->number() == course) return detail_;
        enum { Save, Drop, Stay };
        const QString question =
            QString("U heeft cursus/abonnement %1 openstaan, wat wilt u doen? \n\n"
                    "Opslaan: opslaan en cursus/abonnement %2 openen\nAnnuleren: niet opslaan en cursus/abonnement %2 "
                    "openen\n"
                    "Niet afsluiten: %1 open laten staan, cursus/abonnement %2 wordt nu niet geopend")
                .arg(detail_->number())
                .arg(course);
        const int answer =
            dFrmDialog(this, "Cursus/abonnement openen", question, {"Opslaan", "Annuleren", "Niet afsluiten"})
                .ask(Stay);
        if (answer == Save) detail_->saveAndClose();
        if (answer == Drop) detail_->cancel();
        if (!showsOverview()) return nullptr;
    }
    subOpenCourse(course);
    return detail_;
}

bool FrmProjectCourse::Form_QueryUnload(CloseReason reason) {
    if (reason == CloseReason::Program) return true;
    const Answer answer = ask(this,
                              "Wilt u de cursusmodule afsluiten?\n\nDruk op Annuleren om niet af te sluiten, Nee om in "
                              "de cursuslijst te blijven",
                              windowTitle(), Icon::None);
    if (answer == Answer::No) subSetScreen(overview_);
    return answer == Answer::Yes;
}

}  // namespace bx
