#pragma once

#include "reports/rules/ReportDb.h"

namespace bx {

/// The categories that the program itself asks for.
enum class ReportCategory { Financial = 10, Courses = 70 };

/// A row of scrRptRapporten.
struct CatalogueReport {
    explicit CatalogueReport(const Row& row);

    int category;
    int item;
    QString templateName;
    QString title;
    QString description;
    QString queryCode;
    bool offersPeriod;
    bool offersRelation;
    bool offersPerson;
    bool offersDates;
    bool offersSalutation;
    bool offersDetails;
    bool detailsByDefault;
    bool fixedPrinter;
};

/// What the user narrows a report down to.
struct ReportSelection {
    /// Months as 202501, both included.
    std::optional<std::pair<int, int>> period;
    std::optional<std::pair<QDate, QDate>> dates;
    std::optional<RelationNr> relation;
    std::optional<RelationNr> person;
    QString salutation;
    SelectionTexts texts;
};

struct ReportQuery {
    QString sql;
    Values values;
};

RowSet reportCategories(Context& context);
RowSet reportsOf(Context& context, int category);
RowSet reportMonths(Context& context);
/// `adresnummer`, `Naam` and the address of every card.
RowSet selectableRelations(Database& db);
/// `adresnummer` and `Naam` of those who referred a project, also an archived one.
RowSet selectablePersons(Database& db);

/// Joins the parts of a row of ScrRptQueries.
ReportQuery fGetReportstring(const Row& parts, const ReportSelection& selection);
/// The same query over the archive tables.
QString archiveQuery(QString sql);

/// Fills the report's table, with the archive's rows too where the catalogue asks for them. False when there are no
/// rows; the table then stays as it was.
bool fillReport(Context& context, const CatalogueReport& report, const ReportSelection& selection);
QStringList reportFormulas(Context& context, const CatalogueReport& report, bool details);

}  // namespace bx
