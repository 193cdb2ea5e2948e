#include "platform/Locale.h"
#include "reports/rules/Exports.h"

// Both are indented lists: each level starts one field further to the right.

namespace bx {
namespace {

constexpr char CourseColumns[] = "SELECT prID, prDescription, prDescriptionLong, prStartDatum, prEinddatum";
constexpr char RunningCourses[] =
    " FROM Tbl_ProjectCourse JOIN Lkp_StatusBehandeling ON Statusnummer = prStatus WHERE Lopend";

/// The people whose enrolment lasts at least until that day, teachers first, each followed by their numbers.
void writePeople(Csv& csv, Database& db, const Value& course, QDate until, const Values& leading) {
    for (const Row& person : db.select("SELECT CASE WHEN pcrRelationType = 1 THEN 'Docent:' ELSE '' END, "
                                       "ifnull(ACHTERNAAM, '') || ', ' || ifnull(VOORNAAM, '') || ' ' || ifnull(VOEG, "
                                       "''), pcrStartDate, pcrEndDate, pcrRelation "
                                       "FROM Tbl_ProjectCourseRel JOIN Tbl_ADRES ON adresnummer = pcrRelation "
                                       "WHERE pcrProject = ? AND (pcrEndDate IS NULL OR pcrEndDate >= ?) "
                                       "ORDER BY pcrRelationType DESC, ACHTERNAAM COLLATE NAMES, pcrRelation",
                                       course, until)) {
        csv.WriteCsvRow(person, leading);
        for (const Row& number :
             db.select("SELECT '', ' ..... ' || communicatienummer || '  (' || ifnull(omschrijving, '') || ')' "
                       "FROM Tbl_AdressenTel WHERE Adresnummer = ? ORDER BY rowid",
                       person["pcrRelation"])) {
            csv.WriteCsvRow(number, leading);
        }
    }
}

}  // namespace

Csv courseListExport(Database& db, QDate today) {
    Csv csv;
    csv.WriteCsvRow({"Nr", "Cursusnaam", "Omschrijving", "Startdatum", "Einddatum", "Filiaal"});
    csv.WriteCsvRow({"", "", "Naam docent/cursist", "Startdatum", "Einddatum", "RelatieNummer"});
    csv.WriteCsvRow({"", "", " ..... Tel/e-mail"});
    for (const Row& course : db.select(CourseColumns + QString(", prFiliaal") + RunningCourses + " ORDER BY prID")) {
        csv.WriteCsvRow(course);
        writePeople(csv, db, course["prID"], today.addDays(1), {course["prID"]});
    }
    return csv;
}

DateRange proposedPlanningPeriod(QDate today) {
    const QDate monday = today.addDays((8 - today.dayOfWeek()) % 7);
    return {monday, monday.addDays(7)};
}

Csv coursePlanningExport(Database& db, DateRange period) {
    Csv csv;
    csv.WriteCsvRow({"Datum", "Dag", "Geplande lokatie"});
    csv.WriteCsvRow({"", "Nr", "Cursusnaam", "Omschrijving", "Startdatum", "Einddatum"});
    csv.WriteCsvRow({"", "", "", "Naam docent/cursist", "Startdatum", "Einddatum", "RelatieNummer"});
    csv.WriteCsvRow({"", "", "", " ..... Tel/e-mail"});
    for (const Row& day : db.select("SELECT * FROM Tbl_ProjectCourseDates WHERE pcdDate BETWEEN ? AND ? ORDER BY "
                                    "pcdDate, pcdStartTime, pcdProject",
                                    std::min(period.first, period.last), std::max(period.first, period.last))) {
        const QDate date = day["pcdDate"].toDate();
        const QString when = formatDate(date, "dd-MM-yyyy") + "   " + displayText(day["pcdStartTime"]) + " - " +
                             displayText(day["pcdEndTime"]);
        csv.WriteCsvRow({when, formatDate(date, "dddd"), day["pcdLocation"]});
        const auto course =
            db.selectFirst(CourseColumns + QString(RunningCourses) + " AND prID = ?", day["pcdProject"]);
        if (!course) continue;
        csv.WriteCsvRow(*course, {""});
        writePeople(csv, db, day["pcdProject"], date, Values(2));
    }
    return csv;
}

}  // namespace bx
