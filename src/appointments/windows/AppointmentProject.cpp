#include "appointments/windows/AppointmentProject.h"

namespace bx {

AppointmentProject::AppointmentProject(const QString& noun, const RowSet& projects)
    : noun_(noun), OptProject(new OptionPair("OptProject", literal(noun), "Geen " + literal(noun))) {
    DataCombo1->setRows(projects, "HulpverleningID", "Omschrijving");
    PicBehandelplan =
        panel("PicBehandelplan", column({
                                     row({label("lblLabels_6", "Behorende bij " + noun + ":"), grow(DataCombo1)}),
                                     grow(captioned("Resultaat van de afspraak:", result_)),
                                 }));
    QSizePolicy keepsItsRoom = PicBehandelplan->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    PicBehandelplan->setSizePolicy(keepsItsRoom);
    setLayout(column({OptProject, grow(PicBehandelplan)}));
    on(OptProject, &OptionPair::changed, this, &AppointmentProject::switchLink);
}

void AppointmentProject::fill(const Appointment& appointment) {
    DataCombo1->setKey(appointment.project);
    result_->setText(appointment.result);
    sShowProject(appointment.project != 0);
}

void AppointmentProject::readInto(Appointment& appointment) const {
    appointment.project = DataCombo1->key().toInt();
    appointment.result = result_->text();
}

void AppointmentProject::sShowProject(bool show) {
    OptProject->setValue(show);
    PicBehandelplan->setVisible(show);
}

ProjectNr AppointmentProject::latest() const {
    return DataCombo1->rows().isEmpty() ? 0 : DataCombo1->rows()[0]["HulpverleningID"].toInt();
}

void AppointmentProject::switchLink(bool linked) {
    if (linked) return sShowProject(true);
    if (DataCombo1->key().toInt() != 0 &&
        !confirm(this, "De " + noun_ + " gegevens worden definitief verwijderd bij deze afspraak!\n\nDoorgaan?",
                 noun_ + " gegevens verwijderen bij afspraak", Icon::Exclamation)) {
        return sShowProject(true);
    }
    fill({});
}

}  // namespace bx
