#include "backuptool/windows/RestoreWizard.h"

#include "backuptool/rules/Copying.h"

#include <QPropertyAnimation>

namespace bx::backup {
namespace {

constexpr int MarkerWidth = 10;

}  // namespace

RestoreWizard::RestoreWizard(const Context& context, QWidget* window, QListWidget* files, DrivePanel* drive)
    : context_(context), files_(files), drive_(drive) {
    setObjectName("PicRestore");
    setFrameShape(StyledPanel);
    QPushButton* stop = button("CmdWizRestore_2", "Stoppen");
    text_->setAlignment(Qt::AlignTop);
    text_->setMinimumHeight(5 * fontMetrics().lineSpacing());
    setLayout(column({title_, text_, row({stretch(), previous_, next_, stop})}));
    hide();
    Shape1->setParent(window);
    Shape1->setStyleSheet("background: #d03030; border-radius: 5px");
    Shape1->hide();

    const auto move = [this](int by) { subRestoreWizard(Step{(static_cast<int>(step_) + by) % 6}); };
    onClick(next_, this, [move] { move(1); });
    onClick(previous_, this, [move] { move(-1); });
    onClick(stop, this, [this] { subRestoreWizard(Step::Closed); });
}

void RestoreWizard::open() {
    subRestoreWizard(Step::Introduction);
    next_->setFocus();
}

void RestoreWizard::subRestoreWizard(Step step) {
    if (step == Step::Outcome && !confirm(this, "U staat op het punt om de backup terug te zetten. Wilt u doorgaan?",
                                          "Terugzetten Backup", Icon::Exclamation)) {
        return;
    }
    step_ = step;
    setVisible(isOpen());
    emit openChanged();
    title_->setText(QString("Terugzetten backup, stap %1 van 5").arg(static_cast<int>(step)));
    previous_->setEnabled(step != Step::Introduction);
    Shape1->hide();

    switch (step) {
        case Step::Closed: break;
        case Step::Introduction:
            text_->setText("Deze wizard helpt u met het terugzetten van bestanden\n"
                           "BELANGRIJK: u zet bestanden terug in het Brelafonix systeem, deze overschijven de huidige "
                           "bestanden. Het is aan te raden om eerst een backup te maken van de huidige bestanden (u "
                           "dient dan eerst op 'stoppen' te drukken)\n"
                           "Druk op Volgende of Vorige om door de wizard heen te lopen");
            break;
        case Step::ChooseFiles:
            text_->setText(
                "Selecteer in de bovenste lijst de bestanden en lokaties welke u wilt terugzetten. U kunt meerdere "
                "bestanden selecteren door de CTRL knop ingedrukt te houden en de bestanden naar keuze aan te klikken "
                "met de muis. Met CTRL-A selecteert u de hele lijst (dit is reeds voor u gedaan)");
            files_->setFocus();
            files_->selectAll();
            MoveShape(files_, files_->height());
            break;
        case Step::ChooseFolder:
            text_->setText("Selecteer nu uit welke map (directory) u de bestanden wilt halen om terug te zetten. "
                           "Dubbelklik op een map waardoor u ook kunt zien welke bestanden in de map zitten.\n"
                           "Indien een bestand in de bovenste lijst NIET in een backup map zit dan wordt deze "
                           "uiteraard ook niet teruggezet");
            drive_->setFocus();
            MoveShape(drive_, drive_->height());
            break;
        case Step::Summary:
            text_->setText("U staat op het punt om bestanden terug te zetten. U heeft " +
                           QString::number(files_->selectedItems().size()) +
                           " bestanden geselecteerd om terug te zetten.\nDeze worden gehaald uit de map " +
                           drive_->selectedFolder() + "\nDruk nu op Volgende om de backup definitief terug te zetten");
            next_->setFocus();
            MoveShape(title_, MarkerWidth);
            break;
        case Step::Outcome: text_->setText(restoreSelected()); emit restored();
    }
}

QString RestoreWizard::restoreSelected() {
    std::optional<BusyCursor> busy(std::in_place);
    Restore restore(context_, drive_->selectedFolder());
    QStringList selected;
    QList<QListWidgetItem*> items;
    for (int position = 0; position < files_->count(); ++position) {
        if (!files_->item(position)->isSelected()) continue;
        items << files_->item(position);
        selected << files_->item(position)->text();
    }
    if (selected.isEmpty()) {
        busy.reset();
        const QString outcome = "Er is niets teruggezet: er zijn geen bestanden geselecteerd. Kies met '<<< Vorige' de "
                                "bestanden die u wilt terugzetten.";
        warn(this, outcome, "Terugzetten Backup");
        return outcome;
    }
    try {
        restore.checkDatabases(selected);
    } catch (const DamagedBackup& damaged) {
        busy.reset();
        const QString outcome = describe(damaged) + "\nKies met '<<< Vorige' een andere backup map.";
        warn(this, outcome, "Terugzetten Backup");
        return outcome;
    }
    try {
        restore.restore(selected, [&](qsizetype entry) { items[entry]->setSelected(false); });
    } catch (const RestoreError& error) {
        return "Het terugzetten van de bestanden is niet (volledig) gelukt omdat er een fout is ontstaan met de "
               "volgende omschrijving:\n" +
               describe(error) +
               QString("\nDeze is opgetreden in stap 5 en in substap %1. Geef dit eventueel door aan de leverancier")
                   .arg(files_->row(items[error.entry()])) +
               (error.nothingRestored()
                    ? "\nEr is niets teruggezet: de huidige bestanden zijn niet veranderd."
                    : "\nDe andere bestanden worden teruggezet bij de volgende start van Brelafonix of van dit "
                      "programma.");
    }
    QString outcome = "Het terugzetten van de bestanden is gereed. \n";
    if (!files_->selectedItems().isEmpty()) {
        outcome += "Niet alle files zijn gevonden!\nIn de bovenste lijst staan de bestanden geselecteerd die NIET zijn "
                   "teruggezet omdat deze niet te vinden zijn in de backup directory. U kunt door nu op de knop "
                   "'Vorige' te drukken zoeken naar een andere map waarin deze bestanden staan.";
    }
    return outcome;
}

void RestoreWizard::MoveShape(const QWidget* beside, int height) {
    auto* slide = new QPropertyAnimation(Shape1, "geometry", Shape1);
    slide->setEndValue(QRect(3, beside->mapTo(Shape1->parentWidget(), QPoint()).y(), MarkerWidth, height));
    Shape1->setGeometry(3, Shape1->y(), MarkerWidth, Shape1->height());
    Shape1->show();
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace bx::backup
