#include "courses/rules/Courses.h"

namespace bx {
namespace {

constexpr int DefaultMonths = 3;
constexpr int OverviewScreen = 1000;

void requirePeriod(const Course& course) {
    if (!repeats(course.method)) return;
    if (course.months < 1) throw InputError("De periode moet ten minste 1 maand zijn");
    if (course.method == InvoiceMethod::FixedDate && !course.nextInvoice.isValid()) {
        throw InputError("Kies de eerstvolgende factuurdatum");
    }
}

void writeFields(Database& db, const Course& course) {
    // An end date on a running course would silently stop its invoicing.
    const QDate end = isRunningStatus(db, course.status) ? QDate() : course.end;
    db.update("Tbl_ProjectCourse",
              {{"prStartDatum", course.start},
               {"prEinddatum", end},
               {"prDescription", nullIfEmpty(course.name)},
               {"prDescriptionLong", nullIfEmpty(course.description)},
               {"prStatus", course.status},
               {"prProjectType", course.category},
               {"prFiliaal", course.branch},
               {"prInvoicePeriod", course.months},
               {"prNextInvoiceDate", course.nextInvoice}},
              {{"prID", course.number}});
}

}  // namespace

CourseWords wordsFor(CourseKind kind) {
    if (kind == CourseKind::Course) return {"Cursus", "Cursist", "Cursisten", "Docent", "Docenten", "Cursus datums"};
    return {"Abonnement", "Abonnee", "Abonnees", "Redactie", "Redactie", "Datums"};
}

RowSet courseOverview(Database& db, Show show, QDate today) {
    return db.select("SELECT prID, prStartDatum, prDescription, prDescriptionLong, prEinddatum, prProjectType, "
                     "prInvoiceMethod + 1 AS Methode, "
                     "CASE prSubscription WHEN 0 THEN 'Cursus' ELSE 'Abonmnt' END AS Srt, StatusBehandeling "
                     "FROM Tbl_ProjectCourse JOIN Lkp_StatusBehandeling ON Statusnummer = prStatus "
                     "WHERE ? OR Lopend OR prEinddatum > ? ORDER BY prID",
                     show == Show::All, today);
}

RowSet overviewLayout(Context& context) {
    return context.gcnSources.select("SELECT Breedte, Tekst FROM ScrStamFields WHERE Screen = ? ORDER BY \"Order\"",
                                     OverviewScreen);
}

Course readCourse(Database& db, CourseNr number) {
    const auto found = db.selectFirst("SELECT * FROM Tbl_ProjectCourse WHERE prID = ?", number);
    if (!found) throw Error(QString("Cursus/abonnement %1 bestaat niet").arg(number));
    const Row& row = *found;
    return {
        .number = number,
        .start = row["prStartDatum"].toDate(),
        .end = row["prEinddatum"].toDate(),
        .name = row["prDescription"].toString(),
        .description = row["prDescriptionLong"].toString(),
        .status = row["prStatus"],
        .category = row["prProjectType"],
        .branch = row["prFiliaal"].toString(),
        .kind = row["prSubscription"].toBool() ? CourseKind::Subscription : CourseKind::Course,
        .method = InvoiceMethod{std::clamp(row["prInvoiceMethod"].toInt(), 0, static_cast<int>(InvoiceMethod::Manual))},
        .months = row["prInvoicePeriod"].toInt(),
        .nextInvoice = row["prNextInvoiceDate"].toDate(),
    };
}

CourseNr addCourse(Context& context) {
    return context.gcnMain.insert("Tbl_ProjectCourse",
                                  {{"prStartDatum", context.today()},
                                   {"prFiliaal", context.gstrDefaultPraktijk},
                                   {"prStatus", context.gintDefaultStatus},
                                   {"prInvoicePeriod", DefaultMonths},
                                   {"prNextInvoiceDate", context.today().addMonths(DefaultMonths)}});
}

void subSaveRecord(Database& db, const Course& course) {
    requirePeriod(course);
    Transaction transaction(db);
    writeFields(db, course);
    db.update("Tbl_ProjectCourse", {{"prSubscription", course.kind}, {"prInvoiceMethod", course.method}},
              {{"prID", course.number}});
    if (course.method == InvoiceMethod::FixedDate) {
        db.execute("UPDATE Tbl_ProjectCourseRel SET pcrNextInvcoice = ? WHERE pcrProject = ? AND pcrActive",
                   course.nextInvoice, course.number);
    } else if (course.method == InvoiceMethod::Manual) {
        db.execute("UPDATE Tbl_ProjectCourseRel SET pcrNextInvcoice = NULL WHERE pcrProject = ?", course.number);
    }
    transaction.commit();
}

void storeCourseFields(Database& db, const Course& course) {
    Course stored = course;
    stored.method = readCourse(db, course.number).method;
    requirePeriod(stored);
    writeFields(db, stored);
}

bool isRunningStatus(Database& db, const Value& status) {
    return db.scalar("SELECT Lopend FROM Lkp_StatusBehandeling WHERE Statusnummer = ?", status).toBool();
}

}  // namespace bx
