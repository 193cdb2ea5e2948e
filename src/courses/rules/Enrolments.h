#pragma once

#include "courses/rules/Courses.h"

namespace bx {

/// Teachers are never invoiced. In a subscription they are the editors.
enum class Role { Participant, Teacher };

struct EnrolmentTerms {
    QDate start;
    QDate end;  ///< only when not active
    QDate nextInvoice;
    bool active = true;
};

/// "Jansen, Piet " in SQL: the blank before the infix stays when there is none, and invoices have always read so.
inline constexpr char EnrolledNameSql[] =
    "ifnull(ACHTERNAAM, '') || ', ' || ifnull(VOORNAAM, '') || ' ' || ifnull(VOEG, '')";

/// The columns of Tbl_ProjectCourseRel, with Naam, ADRES, PCPlaats, EndDate (empty while active), and the
/// FactuurnummerGen and Status of the latest invoice for this course. By surname.
RowSet enrolments(Database& db, CourseNr course, Role role, Show show, QDate today);
std::optional<Row> findEnrolment(Database& db, CourseNr course, RelationNr relation);
EnrolmentTerms termsOf(const Row& enrolment);

/// What a new enrolment is offered.
EnrolmentTerms proposedTerms(const Course& course, Role role, QDate today);
/// The current cards: adresnummer, Achternaam, Naam, Achternaam_2, Naam_2, Adres and PCplaats.
RowSet enrolmentCandidates(Database& db);
/// A relation's name and address, and its numbers, a line each.
std::pair<QString, QString> contactDetails(Database& db, RelationNr relation);

/// Enrols the newcomers and makes the former participants active again, with their own start date. All or nothing.
void enrol(Database& db, CourseNr course, Role role, const EnrolmentTerms& terms, const QList<RelationNr>& newcomers,
           const QList<RelationNr>& returning);
void changeEnrolment(Database& db, CourseNr course, RelationNr relation, const EnrolmentTerms& terms);
void removeEnrolment(Database& db, CourseNr course, RelationNr relation);
/// Moves the next invoice date of every active enrolment.
void shiftInvoiceDates(Database& db, CourseNr course, qint64 days);

/// The mail addresses of everybody who is or was enrolled in that role.
QStringList enrolledMailAddresses(Database& db, CourseNr course, Role role);

/// stsProj of projectsAndEnrolments().
enum class Progress { Stopped, Ending, Running };
/// A relation's projects and its enrolments in running courses: Nr, Start, Categorie_code, ProjType (1 for an
/// enrolment), stsProj and Status.
RowSet projectsAndEnrolments(Database& db, RelationNr relation, Show show, QDate today);

}  // namespace bx
