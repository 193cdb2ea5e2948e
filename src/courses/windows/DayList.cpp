#include "courses/windows/DayList.h"

#include "appointments/windows/FrmAgenda.h"
#include "courses/rules/CourseDays.h"

namespace bx {
namespace {

QString dateText(const Row& day) {
    return formatDate(day["pcdDate"].toDate(), "dddd dd-MM-yyyy");
}

}  // namespace

DayList::DayList(Context& context, ShownCourse course)
    : CourseList(context, std::move(course),
                 {2, {{"pcdCourseDayID", "Volg nr", 75}, {.caption = "Datum", .width = 180, .text = dateText}, {"pcdStartTime", "Begintijd", 100},
                   {"pcdEndTime", "Eindtijd", 100}, {"pcdLocation", "Locatie", 230}},
                  "Datum toevoegen", "Datum openen en aanpassen", "Geselecteerde datum(s) verwijderen", "Meerdere datums tegelijkertijd toevoegen"}) {}

RowSet DayList::read(CourseNr course, Show show) {
    return courseDays(db_, course, show, context_.today());
}

void DayList::add(bool several) {
    const Course course = course_();
    const CourseDay proposal = proposedCourseDay(db_, course);
    ADDBODY
}

void DayList::open(const Row& row) {
    OPENBODY
}

QString DayList::removalQuestion(const Row& row) const {
    return "Wilt u de cursusdag " + row["pcdCourseDayID"].toString() + " op " + dateText(row) + " uit deze cursus verwijderen?";
}

void DayList::remove(const Row& row) {
    removeCourseDay(db_, row["pcdProject"].toInt(), row["pcdCourseDayID"].toInt());
}

}  // namespace bx
