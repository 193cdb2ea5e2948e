#include "courses/rules/CourseDays.h"

namespace bx {
namespace {

constexpr int MinutesPerDay = 24 * 60;

}  // namespace

RowSet courseDays(Database& db, CourseNr course, Show show, QDate today) {
    return db.select("SELECT * FROM Tbl_ProjectCourseDates WHERE pcdProject = ? AND (? OR pcdDate >= ?) ORDER BY "
                     "pcdDate, pcdStartTime, pcdCourseDayID",
                     course, show == Show::All, today);
}

CourseDay courseDayOf(const Row& row) {
    const QTime start = row["pcdStartTime"].toTime();
    const int minutes = start.secsTo(row["pcdEndTime"].toTime()) / 60;
    return {row["pcdDate"].toDate(), start, minutes < 0 ? minutes + MinutesPerDay : minutes,
            row["pcdLocation"].toString()};
}

CourseDay proposedCourseDay(Database& db, const Course& course) {
    const QDate latest =
        db.scalar("SELECT max(pcdDate) FROM Tbl_ProjectCourseDates WHERE pcdProject = ?", course.number).toDate();
    return {latest.isValid() ? latest.addDays(7) : course.start, QTime(9, 0), 240, course.branch};
}

QList<QDate> weeklySeries(QDate first, QDate last, const QList<int>& weekdays) {
    QList<QDate> dates;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        if (weekdays.contains(date.dayOfWeek())) dates << date;
    }
    return dates;
}

void addCourseDays(Database& db, CourseNr course, CourseDay day, const QList<QDate>& dates) {
    Transaction transaction(db);
    int number =
        db.scalar("SELECT max(pcdCourseDayID) FROM Tbl_ProjectCourseDates WHERE pcdProject = ?", course).toInt();
    for (const QDate date : dates) {
        day.date = date;
        db.insert("Tbl_ProjectCourseDates", {{"pcdProject", course}, {"pcdCourseDayID", ++number}});
        changeCourseDay(db, course, number, day);
    }
    transaction.commit();
}

void changeCourseDay(Database& db, CourseNr course, int number, const CourseDay& day) {
    db.update("Tbl_ProjectCourseDates",
              {{"pcdDate", day.date},
               {"pcdStartTime", day.start},
               {"pcdEndTime", day.start.addSecs(day.minutes * 60)},
               {"pcdLocation", day.location}},
              {{"pcdProject", course}, {"pcdCourseDayID", number}});
}

void removeCourseDay(Database& db, CourseNr course, int number) {
    db.execute("DELETE FROM Tbl_ProjectCourseDates WHERE pcdProject = ? AND pcdCourseDayID = ?", course, number);
}

}  // namespace bx
