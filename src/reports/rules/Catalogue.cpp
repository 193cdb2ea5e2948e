#include "reports/rules/Catalogue.h"

#include "relations/rules/Names.h"

#include <QRegularExpression>

namespace bx {
namespace {

RowSet cardsWhere(Database& db, const QString& condition) {
    RowSet cards =
        db.select("SELECT adresnummer, ACHTERNAAM, VOORNAAM, VOEG, ADRES, POSTCODE, PLAATS FROM Tbl_ADRES WHERE " +
                  condition + " ORDER BY name_key(ACHTERNAAM), name_key(VOORNAAM), adresnummer");
    cards.addColumn("Naam");
    for (Row& card : cards) card.set("Naam", listName(card).trimmed());
    return cards;
}

}  // namespace

CatalogueReport::CatalogueReport(const Row& row)
    : category(row["Categorie"].toInt()),
      item(row["Item"].toInt()),
      templateName(row["Rapportnaam"].toString()),
      title(row["Rapporttitel"].toString()),
      description(row["Beschrijving"].toString()),
      queryCode(row["QueryCode"].toString()),
      offersPeriod(row["SelPeriode"].toBool()),
      offersRelation(row["SelRelatie"].toBool()),
      offersPerson(row["SelArts"].toBool()),
      offersDates(row["SelDatum"].toBool()),
      offersSalutation(row["SelAanhef"].toBool()),
      offersDetails(row["DetailsKeuze"].toBool()),
      detailsByDefault(row["DetailsStandaard"].toBool()),
      fixedPrinter(row["VastePrinter"].toBool()) {}

RowSet reportCategories(Context& context) {
    return context.gcnSources.select("SELECT * FROM ScrRptCategorie WHERE srcSelection IN (0, ?) ORDER BY Item",
                                     context.installation.edition);
}

RowSet reportsOf(Context& context, int category) {
    return context.gcnSources.select("SELECT * FROM scrRptRapporten WHERE Categorie = ? ORDER BY Item", category);
}

RowSet reportMonths(Context& context) {
    return context.gcnSources.select("SELECT * FROM ScrMonth ORDER BY MaandNr");
}

RowSet selectableRelations(Database& db) {
    return cardsWhere(db, "1");
}

RowSet selectablePersons(Database& db) {
    return cardsWhere(db, "adresnummer IN (SELECT ArtsNr FROM Tbl_Project UNION SELECT ArtsNr FROM xTbl_Project)");
}

ReportQuery fGetReportstring(const Row& parts, const ReportSelection& selection) {
    const QString fixedCondition = parts["Qstring1"].toString();
    ReportQuery query{parts["Qstring0"].toString() + fixedCondition};
    QString joint = fixedCondition.trimmed().isEmpty() ? " where " : " and ";
    const auto add = [&](const char* head, const char* tail, std::initializer_list<Value> values) {
        query.sql += std::exchange(joint, " and ") + parts[head].toString() + tail;
        query.values.insert(query.values.end(), values);
    };
    if (selection.period) add("Qstring2", " ? and ?)", {selection.period->first, selection.period->second});
    if (selection.dates) add("Qstring2", " ? and ? ", {selection.dates->first, selection.dates->second});
    if (selection.relation) add("Qstring3", "?", {*selection.relation});
    if (selection.person) add("Qstring31", "?", {*selection.person});
    query.sql += " " + parts["Qstring4"].toString();
    return query;
}

QString archiveQuery(QString sql) {
    const qsizetype from = std::max<qsizetype>(sql.indexOf("FROM"), 0);
    for (const QString table : {"Tbl_ConsultDetail", "Tbl_FactuurDetail", "Tbl_FactuurKop", "Tbl_FinDagboeking",
                                "Tbl_FinGrootboek", "Tbl_Project"}) {
        const QRegularExpression wholeName("\\b" + table + "\\b", QRegularExpression::CaseInsensitiveOption);
        const qsizetype found = sql.indexOf(wholeName, from);
        if (found >= 0) sql.replace(found, table.size(), "x" + table + " as " + table);
    }
    return sql;
}

bool fillReport(Context& context, const CatalogueReport& report, const ReportSelection& selection) {
    const std::optional<Row> parts =
        context.gcnSources.selectFirst("SELECT * FROM ScrRptQueries WHERE scrQuery = ?", report.queryCode);
    if (!parts) throw Error("De query '" + report.queryCode + "' van dit rapport ontbreekt");

    const ReportQuery query = fGetReportstring(*parts, selection);
    QStringList statements{query.sql};
    if ((*parts)["CheckHistory"].toBool()) statements << archiveQuery(query.sql);

    CopyOptions options{.selection = selection.texts,
                        .addEmpty = (*parts)["AddEmpty"].toBool(),
                        .nameField = (*parts)["NameField"].toString(),
                        .attField = (*parts)["AttField"].toString(),
                        .generalSalutation = selection.salutation};
    bool copied = false;
    for (const QString& sql : statements) {
        const RowSet rows = context.gcnMain.select(sql, query.values);
        if (rows.isEmpty()) continue;
        options.append = std::exchange(copied, true);
        CopyToReportDb(context, (*parts)["DstTabel"].toString(), rows, options);
    }
    return copied;
}

QStringList reportFormulas(Context& context, const CatalogueReport& report, bool details) {
    const RowSet rows = context.gcnSources.select(
        "SELECT detail, NoDetail FROM scrRptRapportenDetail WHERE dCat = ? AND dItem = ? ORDER BY rowid",
        report.category, report.item);
    QStringList formulas;
    for (const Row& row : rows) formulas << row[details ? "detail" : "NoDetail"].toString();
    return formulas;
}

}  // namespace bx
