#include "courses/rules/CourseInvoicing.h"

#include "courses/rules/CourseProducts.h"
#include "courses/rules/Enrolments.h"
#include "invoicing/rules/Invoices.h"
#include "invoicing/rules/Placeholders.h"
#include "platform/Locale.h"
#include "platform/Text.h"

#include <map>

namespace bx {
namespace {

InvoiceNr addCourseInvoice(Context& context, const Course& course, NewInvoice header, QDate lineDate) {
    Database& db = context.gcnMain;
    header.branch = course.branch;
    header.tag = course.number;
    const InvoiceNr invoice = SubAddInvoice(context, header);
    for (const Row& line : courseProducts(db, course.number)) {
        addInvoiceLine(db, invoice,
                       {.DetailID = line["pcpDetailID"].toInt(),
                        .product = line["pcpProductcode"].toString(),
                        .description = line["pcpProductDescription"].toString(),
                        .date = lineDate,
                        .quantity = line["pcpAmount"].toDecimal(),
                        .price = line["Tarief"].toDecimal(),
                        .unit = line["Per"].toString(),
                        .costPrice = line["Kostprijs"].toDecimal(),
                        .vatPercentage = line["Percentage"].toDecimal(),
                        .vatCode = line["Soort"].toString()});
    }
    SubInvoiceTotals(db, invoice);
    db.insert("Tbl_ProjectCourseInvoice",
              {{"pciProject", course.number}, {"pciInvoiceID", invoice}, {"pciClientID", header.relation}});
    return invoice;
}

struct RunSettings {
    QString description;
    bool datedWhenDue;
};

void invoiceEnrolment(Context& context, const Course& course, const Row& enrolment, const RunSettings& settings) {
    const RelationNr relation = enrolment["pcrRelation"].toInt();
    const QDate due = enrolment["pcrNextInvcoice"].toDate();
    const QDate next = repeats(course.method) ? due.addMonths(course.months) : QDate();
    if (next.isValid() && next <= due)
        throw Error(QString("Cursus/abonnement %1 heeft geen periode").arg(course.number));

    const CourseWords words = wordsFor(course.kind);
    QString description = GetTemplateText(settings.description,
                                          {QString::number(course.number), course.name, enrolment["Naam"].toString(),
                                           words.kind + " ", words.participant + " "});
    if (next.isValid()) description += CrLf + ("Periode " + formatDate(due) + " tot " + formatDate(next));
    addCourseInvoice(context, course,
                     {.relation = relation,
                      .description = description,
                      .date = settings.datedWhenDue ? due : context.today(),
                      .period = formatDate(due, "MMMM - yyyy")},
                     due);

    Database& db = context.gcnMain;
    db.update("Tbl_ProjectCourseRel", {{"pcrNextInvcoice", next}},
              {{"pcrProject", course.number}, {"pcrRelation", relation}});
    Row listed = enrolment;
    listed.set("Bedrag", displayText(enrolment["Bedrag"], NumberFormat::Currency));
    db.insert("tmp_CourseInvoice", listed.fields());
    // Catching up on somebody's arrears does not move the date of the whole course.
    if (course.method == InvoiceMethod::FixedDate && due >= course.nextInvoice) {
        db.update("Tbl_ProjectCourse", {{"prNextInvoiceDate", course.nextInvoice.addMonths(course.months)}},
                  {{"prID", course.number}});
    }
}

}  // namespace

QDate invoiceHorizon(const Context& context) {
    return context.today().addDays(context.ReadIniNumber("Defaults", "CursusFactuurVooruit", "7"));
}

RowSet dueEnrolments(Database& db, QDate limit) {
    const QString sql = R"(
        SELECT pcrNextInvcoice, prID, prDescription, pcrRelation, %1 AS Naam, pcrStartDate, Bedrag, ADRES,
            ifnull(POSTCODE, '') || ' ' || ifnull(PLAATS, '') AS PCPlaats
        FROM (
            SELECT pcpProject, sum(pcpAmount * Tarief * (100 + Percentage) / 100.0) AS Bedrag
            FROM Tbl_ProjectCourseProd
            JOIN Tbl_FinProducten ON Productcode = pcpProductcode
            JOIN Tbl_BTW ON Soort = fpBTWcode
            GROUP BY pcpProject)
        JOIN Tbl_ProjectCourse ON prID = pcpProject
        JOIN Tbl_ProjectCourseRel ON pcrProject = prID
        JOIN Tbl_ADRES ON adresnummer = pcrRelation
        WHERE Bedrag <> 0 AND prInvoiceMethod < ?2 AND (prEinddatum IS NULL OR prEinddatum > ?1)
            AND pcrActive AND pcrRelationType = ?3 AND pcrNextInvcoice <= ?1
        ORDER BY prID, pcrRelation)";
    return db.select(sql.arg(EnrolledNameSql), limit, InvoiceMethod::Manual, Role::Participant);
}

void invoiceEnrolments(Context& context, const RowSet& due) {
    Database& db = context.gcnMain;
    const RunSettings settings{
        context.ReadIni("Defaults", "CourseInvoiceTxt", "Rekening betreffende {4}: {1}, {2}, ten behoeve van {5} {3}"),
        context.ReadIniFlag("Defaults", "CourseInvoice", "True")};
    // By course and relation, however the list on the screen was sorted.
    std::map<CourseNr, std::map<RelationNr, Row>> courses;
    for (const Row& enrolment : due) courses[enrolment["prID"].toInt()][enrolment["pcrRelation"].toInt()] = enrolment;

    Transaction transaction(db);
    db.execute("DELETE FROM tmp_CourseInvoice");
    for (const auto& [number, participants] : courses) {
        const Course course = readCourse(db, number);
        for (const auto& [relation, enrolment] : participants) invoiceEnrolment(context, course, enrolment, settings);
    }
    transaction.commit();
}

RowSet invoicedList(Database& db) {
    return db.select("SELECT * FROM tmp_CourseInvoice ORDER BY rowid");
}

RowSet invoicedListForExport(Database& db) {
    return db.select("SELECT pcrNextInvcoice AS Prolongatiedatum, prID AS Cursusnr, prDescription AS Cursusnaam, "
                     "pcrRelation AS Cursistnr, Naam AS Cursist, pcrStartDate AS Startdatum, Bedrag, ADRES AS Adres, "
                     "PCPlaats AS Plaats FROM tmp_CourseInvoice ORDER BY rowid");
}

InvoiceNr subCreateInvoice(Context& context, const Course& course, RelationNr relation, const QString& name) {
    const QDate today = context.today();
    const QString description = (course.kind == CourseKind::Course ? "Rekening cursus " : "Rekening abonnement ") +
                                QString::number(course.number) + " - " + course.name + " t.b.v. " + name;
    Transaction transaction(context.gcnMain);
    const InvoiceNr invoice = addCourseInvoice(
        context, course,
        {.relation = relation, .description = description, .date = today, .period = formatDate(today, "MMMM-yyyy")},
        today);
    transaction.commit();
    return invoice;
}

}  // namespace bx
