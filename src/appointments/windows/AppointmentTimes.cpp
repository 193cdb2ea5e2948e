#include "appointments/windows/AppointmentTimes.h"

namespace bx {

void enterLeadsTo(QWidget* box, QWidget* next) {
    onKey(box, [next](const QKeyEvent& key) {
        if (isEnter(key)) next->setFocus(Qt::TabFocusReason);
        return isEnter(key);
    });
}

AppointmentTimes::AppointmentTimes(QWidget* planner) {
    QToolButton* CmdGetDate = iconButton("CmdGetDate", "calendar", "Kies een datum");
    QPushButton* addHour = narrow(button("CmdAddTime_0", "+60"), 4);
    QPushButton* addQuarter = narrow(button("CmdAddTime_1", "+15"), 4);
    setLayout(form({
        {"Datum:", row({dateBox_, CmdGetDate, planner, stretch()})},
        {"Begintijd:", start_},
        {"Duur (minuten):", row({duration_, addHour, addQuarter, stretch()})},
        {"Eindtijd:", end_},
    }));
    layout()->setContentsMargins({});
    setFocusProxy(dateBox_);
    setLocked(dateBox_, true);
    end_->setAlignment(start_->alignment());
    enterLeadsTo(dateBox_, start_);
    enterLeadsTo(duration_, end_);

    onClick(CmdGetDate, this, [this] { setDate(pickDate(dateBox_, date_).value_or(date_)); });
    onClick(addHour, this, [this] { addTime(60); });
    onClick(addQuarter, this, [this] { addTime(15); });
    onLeave(start_, [this] { leaveStart(); });
    onLeave(duration_, [this] { leaveDuration(); });
    onLeave(end_, [this] { leaveEnd(); });
    for (NumberBox* box : {start_, duration_}) on(box, &QLineEdit::textEdited, this, [this] { numberTyped_ = true; });
}

void AppointmentTimes::fill(const Appointment& appointment) {
    setDate(appointment.date);
    start_->setText(formatTime(appointment.start));
    duration_->setValue(appointment.minutes);
    end_->setText(formatTime(appointment.end));
    numberTyped_ = false;
}

bool AppointmentTimes::check() {
    return acceptTime(start_) && acceptDuration() && acceptTime(end_);
}

void AppointmentTimes::readInto(Appointment& appointment) const {
    appointment.date = date_;
    appointment.start = parseTime(start_->text());
    appointment.minutes = minutes();
    appointment.end = parseTime(end_->text());
}

void AppointmentTimes::setDate(QDate date) {
    date_ = date;
    dateBox_->setText(formatDate(date));
}

void AppointmentTimes::leaveStart() {
    if (acceptTime(start_)) showEnd();
}

void AppointmentTimes::leaveDuration() {
    if (!acceptDuration()) return;
    showEnd();
    if (std::exchange(numberTyped_, false)) emit durationChanged();
}

void AppointmentTimes::leaveEnd() {
    if (!acceptTime(end_)) return;
    duration_->setValue(minutesBetween(parseTime(start_->text()), parseTime(end_->text())));
    emit durationChanged();
}

void AppointmentTimes::addTime(int extra) {
    if (!acceptDuration()) return;
    duration_->setValue(minutes() + extra);
    numberTyped_ = true;
    leaveDuration();
}

void AppointmentTimes::showEnd() {
    end_->setText(formatTime(endTime(parseTime(start_->text()), minutes())));
}

bool AppointmentTimes::acceptTime(QLineEdit* box) {
    if (returning_) return false;
    const QString time = timeFromDigits(box->text());
    if (!parseTime(time).isValid()) return refuse(box, "foute datum");
    box->setText(time);
    return true;
}

bool AppointmentTimes::acceptDuration() {
    if (returning_) return false;
    return duration_->typedValue() || refuse(duration_, "De duur moet een aantal minuten zijn");
}

bool AppointmentTimes::refuse(QLineEdit* box, const QString& message) {
    returning_ = true;
    tell(this, message);
    // Afterwards, so that neither the box that got the focus nor a button that is acting repeats the complaint.
    later(this, [this, box] {
        Form::of(box)->returnTo(box);
        returning_ = false;
    });
    return false;
}

}  // namespace bx
