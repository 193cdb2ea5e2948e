#pragma once

#include "appointments/rules/Appointments.h"
#include "platform/widgets/Kit.h"
#include "platform/widgets/OptionPair.h"

namespace bx {

/// The project that an appointment belongs to, and the result that goes with it.
class AppointmentProject : public QGroupBox {
public:
    /// `projects` are rows of projectChoices().
    AppointmentProject(const QString& noun, const RowSet& projects);

    void fill(const Appointment& appointment);
    void readInto(Appointment& appointment) const;
    void sShowProject(bool show);
    /// The first of the list; 0 when it is empty.
    ProjectNr latest() const;

private:
    void switchLink(bool linked);

    QString noun_;
    OptionPair* OptProject;
    PickList* DataCombo1 = new PickList("DataCombo1");
    MemoBox* result_ = selectingOnFocus(new MemoBox("TxtFields_9", 4));
    QWidget* PicBehandelplan;
};

}  // namespace bx
