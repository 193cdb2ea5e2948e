#include "courses/windows/DayList.h"

#include "appointments/windows/FrmAgenda.h"
#include "courses/rules/CourseDays.h"

namespace bx {
namespace {

QString dateText(const Row& day) {
    return formatDate(day["pcdDate"].toDate(), "dddd dd-MM-yyyy");
}

FrmAgenda::Plan planFor(const CourseDay& day) {
    return {
        .date = day.date, .start = day.start, .minutes = day.minutes, .branch = day.location, .location = day.location};
}

CourseDay dayOf(const FrmAgenda::Plan& plan) {
    return {plan.date, plan.start, plan.minutes, plan.location};
}

}  // namespace

DayList::DayList(Context& context, ShownCourse course)
    : CourseList(context, std::move(course),
                 {2,
                  {{"pcdCourseDayID", "Volg nr", 67},
                   {.caption = "Datum", .width = 167, .text = dateText},
                   {"pcdStartTime", "Begintijd", 100},
                   {"pcdEndTime", "Eindtijd", 100},
                   {"pcdLocation", "Locatie", 233}},
                  "Datum toevoegen",
                  "Datum openen en aanpassen",
                  "Geselecteerde datum(s) verwijderen",
                  "Meerdere datums tegelijkertijd toevoegen"}) {}

RowSet DayList::read(CourseNr course, Show show) {
    return courseDays(db_, course, show, context_.today());
}

void DayList::add(bool several) {
    const Course course = course_();
    FrmAgenda::Plan proposal = planFor(proposedCourseDay(db_, course));
    proposal.lastDate = proposal.date.addMonths(course.months);
    const auto plan =
        FrmAgenda(this, db_, several ? FrmAgenda::Mode::CourseSeries : FrmAgenda::Mode::CourseDay, proposal).ask();
    if (!plan) return;
    addCourseDays(db_, course.number, dayOf(*plan),
                  several ? weeklySeries(plan->date, plan->lastDate, plan->weekdays.values()) : QList{plan->date});
}

void DayList::open(const Row& row) {
    const auto plan = FrmAgenda(this, db_, FrmAgenda::Mode::CourseDay, planFor(courseDayOf(row))).ask();
    if (plan) changeCourseDay(db_, row["pcdProject"].toInt(), row["pcdCourseDayID"].toInt(), dayOf(*plan));
}

QString DayList::removalQuestion(const Row& row) const {
    return "Wilt u de cursusdag " + row["pcdCourseDayID"].toString() + " op " + dateText(row) +
           " uit deze cursus verwijderen?";
}

void DayList::remove(const Row& row) {
    removeCourseDay(db_, row["pcdProject"].toInt(), row["pcdCourseDayID"].toInt());
}

}  // namespace bx
