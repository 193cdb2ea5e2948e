#pragma once

#include "core/Context.h"

namespace bx {

using CourseNr = int;  ///< Tbl_ProjectCourse.prID

enum class CourseKind { Course, Subscription };

enum class InvoiceMethod {
    Once,       ///< each participant is invoiced once
    Periodic,   ///< every period, counted from each enrolment
    FixedDate,  ///< every period, everybody on the course's own date
    Manual,
};

inline bool repeats(InvoiceMethod method) {
    return method == InvoiceMethod::Periodic || method == InvoiceMethod::FixedDate;
}

/// A course or a subscription.
struct Course {
    CourseNr number = 0;
    QDate start;
    QDate end;
    QString name;
    QString description;
    Value status;
    Value category;
    QString branch;
    CourseKind kind = CourseKind::Course;
    InvoiceMethod method = InvoiceMethod::Once;
    int months = 0;  ///< between two invoices
    QDate nextInvoice;
};

/// What things are called in a course, or in a subscription.
struct CourseWords {
    QString kind;
    QString participant;
    QString participants;
    QString teacher;
    QString teachers;
    QString dates;
};
CourseWords wordsFor(CourseKind kind);

/// The filter under a list.
enum class Show { Current, All };

/// Number, start, name, description, end, category, method as the user counts them, kind and status.
RowSet courseOverview(Database& db, Show show, QDate today);
/// `Breedte` (in twips) and `Tekst` for each column of courseOverview().
RowSet overviewLayout(Context& context);

Course readCourse(Database& db, CourseNr number);
/// Stores a course with the defaults.
CourseNr addCourse(Context& context);
/// Stores it, and brings the enrolments' next invoice dates in line with its method.
void subSaveRecord(Database& db, const Course& course);
/// Stores it without its kind and method, and leaves the enrolments alone.
void storeCourseFields(Database& db, const Course& course);

/// Courses and projects share their statuses.
bool isRunningStatus(Database& db, const Value& status);

}  // namespace bx
