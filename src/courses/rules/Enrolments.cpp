#include "courses/rules/Enrolments.h"

#include "platform/Text.h"
#include "relations/rules/Numbers.h"

namespace bx {
namespace {

QString selectEnrolments(const char* condition) {
    return QString(R"(
        SELECT r.*, %1 AS Naam, a.ADRES, ifnull(POSTCODE, '') || ' ' || ifnull(PLAATS, '') AS PCPlaats,
            k.FactuurnummerGen, s.Status
        FROM Tbl_ProjectCourseRel r
        JOIN Tbl_ADRES a ON adresnummer = pcrRelation
        LEFT JOIN Tbl_FactuurKop k ON k.Factuurnummer = (
            SELECT max(pciInvoiceID) FROM Tbl_ProjectCourseInvoice JOIN Tbl_FactuurKop ON Factuurnummer = pciInvoiceID
            WHERE pciProject = pcrProject AND pciClientID = pcrRelation)
        LEFT JOIN Tbl_Factuurstatus s ON s.StatusNr = k.Statusnr
        WHERE pcrProject = ? AND %2
        ORDER BY ACHTERNAAM COLLATE NAMES, pcrRelation)")
        .arg(EnrolledNameSql, condition);
}

Fields keyOf(CourseNr course, RelationNr relation) {
    return {{"pcrProject", course}, {"pcrRelation", relation}};
}

QDate endOf(const EnrolmentTerms& terms) {
    return terms.active ? QDate() : terms.end;
}

}  // namespace

RowSet enrolments(Database& db, CourseNr course, Role role, Show show, QDate today) {
    RowSet rows = db.select(selectEnrolments("pcrRelationType = ? AND (? OR pcrEndDate IS NULL OR pcrEndDate >= ?)"),
                            course, role, show == Show::All, today);
    rows.addColumn("EndDate");
    for (Row& row : rows) row.set("EndDate", endOf(termsOf(row)));
    return rows;
}

std::optional<Row> findEnrolment(Database& db, CourseNr course, RelationNr relation) {
    return db.selectFirst(selectEnrolments("pcrRelation = ?"), course, relation);
}

EnrolmentTerms termsOf(const Row& enrolment) {
    return {enrolment["pcrStartDate"].toDate(), enrolment["pcrEndDate"].toDate(), enrolment["pcrNextInvcoice"].toDate(),
            enrolment["pcrActive"].toBool()};
}

EnrolmentTerms proposedTerms(const Course& course, Role role, QDate today) {
    EnrolmentTerms terms{.start = std::max(course.start, today)};
    if (role == Role::Participant && course.method != InvoiceMethod::Manual) {
        terms.nextInvoice = course.method == InvoiceMethod::FixedDate ? course.nextInvoice : terms.start;
    }
    return terms;
}

RowSet enrolmentCandidates(Database& db) {
    return db.select(
        "SELECT adresnummer, ACHTERNAAM AS Achternaam, ifnull(VOORNAAM, '') || ' ' || ifnull(VOEG, '') AS Naam, "
        "ACHTERNAAMrel AS Achternaam_2, ifnull(VOORNAAMrel, '') || ' ' || ifnull(VOEGrel, '') AS Naam_2, "
        "ADRES AS Adres, ifnull(POSTCODE, '') || '  ' || ifnull(PLAATS, '') AS PCplaats "
        "FROM Tbl_ADRES WHERE opnemen ORDER BY adresnummer");
}

std::pair<QString, QString> contactDetails(Database& db, RelationNr relation) {
    const Value address = db.scalar(
        QString("SELECT %1 || ?1 || ifnull(ADRES, '') || ?1 || ifnull(POSTCODE, '') || ' ' || ifnull(PLAATS, '') "
                "FROM Tbl_ADRES WHERE adresnummer = ?2")
            .arg(EnrolledNameSql),
        CrLf, relation);
    const RowSet numbers =
        db.select("SELECT communicatienummer || '   ' || ifnull('(' || nullif(omschrijving, '') || ')', '') AS CommNr "
                  "FROM Tbl_AdressenTel WHERE Adresnummer = ? ORDER BY rowid",
                  relation);
    return {address.toString(), numbers.texts("CommNr").join(CrLf)};
}

void enrol(Database& db, CourseNr course, Role role, const EnrolmentTerms& terms, const QList<RelationNr>& newcomers,
           const QList<RelationNr>& returning) {
    Transaction transaction(db);
    for (const RelationNr relation : newcomers) {
        db.insert("Tbl_ProjectCourseRel",
                  {{"pcrProject", course}, {"pcrRelation", relation}, {"pcrRelationType", role}});
        changeEnrolment(db, course, relation, terms);
    }
    for (const RelationNr relation : returning) {
        db.update("Tbl_ProjectCourseRel",
                  {{"pcrActive", true}, {"pcrEndDate", endOf(terms)}, {"pcrNextInvcoice", terms.nextInvoice}},
                  keyOf(course, relation));
    }
    transaction.commit();
}

void changeEnrolment(Database& db, CourseNr course, RelationNr relation, const EnrolmentTerms& terms) {
    db.update("Tbl_ProjectCourseRel",
              {{"pcrStartDate", terms.start},
               {"pcrEndDate", endOf(terms)},
               {"pcrNextInvcoice", terms.nextInvoice},
               {"pcrActive", terms.active}},
              keyOf(course, relation));
}

void removeEnrolment(Database& db, CourseNr course, RelationNr relation) {
    db.execute("DELETE FROM Tbl_ProjectCourseRel WHERE pcrProject = ? AND pcrRelation = ?", course, relation);
}

void shiftInvoiceDates(Database& db, CourseNr course, qint64 days) {
    constexpr qint64 Century = 36'525;
    if (std::abs(days) > Century) throw InputError("Zo ver kan de factuurdatum niet worden verschoven");
    db.execute("UPDATE Tbl_ProjectCourseRel SET pcrNextInvcoice = date(pcrNextInvcoice, ? || ' days') WHERE pcrProject "
               "= ? AND pcrActive",
               days, course);
}

QStringList enrolledMailAddresses(Database& db, CourseNr course, Role role) {
    QStringList addresses;
    for (const Row& row : db.select("SELECT pcrRelation FROM Tbl_ProjectCourseRel WHERE pcrProject = ? AND "
                                    "pcrRelationType = ? ORDER BY pcrRelation",
                                    course, role)) {
        addresses << mailAddresses(db, row[0].toInt());
    }
    return addresses;
}

RowSet projectsAndEnrolments(Database& db, RelationNr relation, Show show, QDate today) {
    return db.select(R"(
        SELECT Nr, Start, Categorie_code, ProjType, stsProj,
            ifnull(Status, CASE stsProj WHEN 2 THEN 'Actief' WHEN 1 THEN 'Aflopend' ELSE 'Gestopt' END) AS Status
        FROM (
            SELECT HulpverleningID AS Nr, StartDatum AS Start, Diagnosecode AS Categorie_code, 0 AS ProjType,
                2 * Lopend AS stsProj, ifnull(StatusBehandeling, '') AS Status
            FROM Tbl_Project JOIN Lkp_StatusBehandeling ON Statusnummer = Status
            WHERE ClientID = ?1
            UNION ALL
            SELECT pcrProject, pcrStartDate, prProjectType, 1,
                CASE WHEN pcrActive THEN 2 WHEN pcrEndDate > ?2 THEN 1 ELSE 0 END, NULL
            FROM Tbl_ProjectCourseRel
            JOIN Tbl_ProjectCourse ON prID = pcrProject
            JOIN Lkp_StatusBehandeling ON Statusnummer = prStatus
            WHERE pcrRelation = ?1 AND Lopend)
        WHERE ?3 OR stsProj > 0
        ORDER BY ProjType, Nr)",
                     relation, today, show == Show::All);
}

}  // namespace bx
