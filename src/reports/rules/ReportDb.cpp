#include "reports/rules/ReportDb.h"

#include "relations/rules/Names.h"

namespace bx {
namespace {

RowSet withNames(Context& context, RowSet rows, const CopyOptions& options) {
    if (!rows[0].has(options.attField)) rows.addColumn(options.attField);
    RelationNr previous = 0;
    Salutation salutation;
    for (Row& row : rows) {
        if (!row[options.nameField].isNumeric()) continue;
        const RelationNr relation = row[options.nameField].toInt();
        if (relation != std::exchange(previous, relation)) {
            salutation = BuildSalutation(context, relation, Formality::Formal, options.generalSalutation);
        }
        row.set(options.nameField, salutation.name);
        row.set(options.attField, salutation.aanhef);
    }
    return rows;
}

void insertRows(Database& report, const QString& table, const RowSet& rows) {
    QStringList columns;
    for (const QString& column : rows.columns()) columns << report.quotedColumn(table, column);
    const QString insert = "INSERT INTO " + report.quotedTable(table) + " (" + columns.join(", ") + ") VALUES (" +
                           QStringList(columns.size(), "?").join(", ") + ")";
    Values values(columns.size());
    for (const Row& row : rows) {
        for (int index = 0; index < row.size(); ++index) values[index] = row[index];
        report.execute(insert, values);
    }
}

void blankEmptyTexts(Database& report, const QString& table) {
    const QString name = report.quotedTable(table);
    for (const Row& column : report.select("PRAGMA table_info(" + name + ")")) {
        const QString type = column["type"].toString();
        if (type != "TEXT" && !type.startsWith("VARCHAR")) continue;
        report.execute(QString("UPDATE %1 SET %2 = ' ' WHERE %2 IS NULL AND rowid = (SELECT min(rowid) FROM %1)")
                           .arg(name, report.quotedColumn(table, column["name"].toString())));
    }
}

void copyLetterhead(Database& main, Database& report, const SelectionTexts& selection) {
    const std::optional<Row> letterhead = main.selectFirst("SELECT * FROM Scr_Logo WHERE Report = 'standard'");
    if (!letterhead) throw Error("Het briefhoofd 'standard' ontbreekt in de tabel Scr_Logo");
    Fields fields = letterhead->fields();
    fields.insert(fields.end(), {{"Selection1", selection.Selection1},
                                 {"Selection2", selection.Selection2},
                                 {"name1", selection.name1},
                                 {"name2", selection.name2}});
    report.execute("DELETE FROM Scr_Logo");
    report.insert("Scr_Logo", fields);
}

}  // namespace

void CopyToReportDb(Context& context, const QString& table, const RowSet& rows, const CopyOptions& options) {
    try {
        Database report = context.openReportDb();
        Transaction transaction(report);
        if (!options.append) report.execute("DELETE FROM " + report.quotedTable(table));
        if (!rows.isEmpty()) {
            insertRows(report, table, options.nameField.isEmpty() ? rows : withNames(context, rows, options));
            if (options.addEmpty && rows.size() == 1) blankEmptyTexts(report, table);
        }
        // An empty report is printed too, and must not show the period or relation of the one before it.
        if (!rows.isEmpty() || !options.append) copyLetterhead(context.gcnMain, report, options.selection);
        transaction.commit();
    } catch (const Error& error) {
        throw CopyError("Er is een fout onstaan met de omschrijving hieronder. Het rapport kan verkeerde gegevens "
                        "bevatten. Sluit Brelafonix geheel af en start het daarna weer op. Mocht de zelfde fout "
                        "ontstaan, neem dan contact op met de leverancier \n\nFoutomschijving: " +
                        describe(error));
    }
}

report::Template loadTemplate(const Context& context, const QString& name) {
    return report::readTemplate(name, [&](const QString& file) { return context.FindUserFile(file); });
}

report::Document layOutReport(const Context& context, const report::Template& design, const QStringList& formulas,
                              const Fields& values) {
    Database report = context.openReportDb();
    report.execute("PRAGMA query_only = 1");

    Fields known = report.selectFirst("SELECT * FROM Scr_Logo").value_or(report.emptyRow("Scr_Logo")).fields();
    known.push_back({"today", context.today()});
    for (const QString& formula : formulas) {
        if (const std::optional<Field> value = report::readFormula(formula)) known.push_back(*value);
    }
    known.insert(known.end(), values.begin(), values.end());
    return report::layOut(design, report, std::move(known));
}

}  // namespace bx
