#pragma once

#include "courses/rules/Courses.h"

namespace bx {

struct CourseDay {
    QDate date;
    QTime start;
    int minutes = 0;  ///< may run past midnight
    QString location;
};

/// Rows of Tbl_ProjectCourseDates, by date.
RowSet courseDays(Database& db, CourseNr course, Show show, QDate today);
CourseDay courseDayOf(const Row& row);
/// A morning at the course's branch: a week after its latest day, or else on its start date.
CourseDay proposedCourseDay(Database& db, const Course& course);

/// Every date from first to last, both included, that falls on one of the weekdays (1 is Monday).
QList<QDate> weeklySeries(QDate first, QDate last, const QList<int>& weekdays);

/// The same hours and place on each of the dates.
void addCourseDays(Database& db, CourseNr course, CourseDay day, const QList<QDate>& dates);
void changeCourseDay(Database& db, CourseNr course, int number, const CourseDay& day);
void removeCourseDay(Database& db, CourseNr course, int number);

}  // namespace bx
