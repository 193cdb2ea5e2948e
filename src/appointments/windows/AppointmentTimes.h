#pragma once

#include "appointments/rules/Appointments.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// Enter in the box goes to `next`, past the buttons between them, which a second Enter would press.
void enterLeadsTo(QWidget* box, QWidget* next);

/// When an appointment is: its date, and a start, duration and end that follow each other.
class AppointmentTimes : public QWidget {
    Q_OBJECT

public:
    /// `planner` is placed beside the date.
    explicit AppointmentTimes(QWidget* planner);

    void fill(const Appointment& appointment);
    /// False, with the user told and taken there, while a box holds no time or number.
    bool check();
    void readInto(Appointment& appointment) const;
    Decimal minutes() const { return duration_->typedValue().value_or(0); }

signals:
    /// By typing a duration or an end, or with the buttons that add time.
    void durationChanged();

private:
    void setDate(QDate date);
    void leaveStart();
    void leaveDuration();
    void leaveEnd();
    void addTime(int extra);
    void showEnd();
    bool acceptTime(QLineEdit* box);
    bool acceptDuration();
    bool refuse(QLineEdit* box, const QString& message);

    QLineEdit* dateBox_ = selectingOnFocus(narrow(textBox("TxtFields_11"), 11));
    NumberBox* start_ = selectingOnFocus(narrow(new NumberBox("TxtFields_12"), 6));
    NumberBox* duration_ = selectingOnFocus(narrow(new NumberBox("TxtFields_0"), 6));
    QLineEdit* end_ = selectingOnFocus(narrow(textBox("TxtFields_13"), 6));
    QDate date_;
    bool numberTyped_ = false;
    bool returning_ = false;  ///< the focus is on its way back to a refused box
};

}  // namespace bx
