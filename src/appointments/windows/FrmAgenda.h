#pragma once

#include "appointments/rules/Appointments.h"
#include "platform/widgets/Kit.h"

#include <QSet>

class QCalendarWidget;

namespace bx {

class TimeSpinner;

/// The day planner: picks a date, a start time and a duration beside everybody's appointments of that day.
class FrmAgenda : public Form {
public:
    enum class Mode { Appointment, CourseDay, CourseSeries };

    struct Plan {
        QDate date;  ///< of a series, the first
        QTime start;
        int minutes = 0;
        std::optional<QString> branch;  ///< whose appointments are listed: any text, or nothing for all branches
        QString location;               ///< course modes
        QDate lastDate;                 ///< series, inclusive
        QSet<int> weekdays;             ///< series, Monday = 1; the planner itself proposes that of `date`

        QTime end() const { return endTime(start, minutes); }
    };

    FrmAgenda(QWidget* parent, Database& db, Mode mode, const Plan& proposal);

    /// Nothing when cancelled.
    std::optional<Plan> ask();

private:
    QLayout* timeLayout();
    QWidget* seriesPanel();
    void offerBranches(const std::optional<QString>& chosen);
    void sFillSchedule();
    void setStart(QTime start);
    void showEnd();
    Plan plan() const;

    Database& db_;
    QCalendarWidget* MonthView1;
    QCalendarWidget* MonthView2;
    TimeSpinner* hours_;
    TimeSpinner* minutes_;
    TimeSpinner* duration_;
    PickList* Combo1 = new PickList("Combo1");
    Grid* MSHFlexGrid1 = new Grid("MSHFlexGrid1");
    QLabel* LblEindtijd = bold(label("LblEindtijd"));
    QLineEdit* TxtLocation = textBox("TxtLocation");
    QList<QCheckBox*> ChkDay;  ///< Monday first
};

}  // namespace bx
