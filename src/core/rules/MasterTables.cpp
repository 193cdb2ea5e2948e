#include "core/rules/MasterTables.h"

#include "platform/Locale.h"

namespace bx {

Row GetStandardValue(Database& db, const QString& table, const QString& keyColumn, const QString& shownColumn,
                     const QString& description, const Notify& notify) {
    const std::optional<Row> first = db.selectFirst("SELECT * FROM " + db.quotedTable(table) +
                                                    " ORDER BY Standaard = 0, " + db.quotedColumn(table, keyColumn));
    const QString problem = "Er is een fout ontstaan bij het bepalen van de standaard waarde voor " + description;
    if (!first) {
        notify(problem +
               ". Er zijn geen gegevens gevonden. Voer deze in bij de functie Stamgegevens en maak één van dezen de "
               "standaardwaarde");
        throw Error("De tabel " + table + " bevat geen gegevens");
    }
    const Row& row = *first;
    if (!row["Standaard"].toBool()) {
        db.update(table, {{"Standaard", true}}, {{keyColumn, row[keyColumn]}});
        notify(problem + ". Er is geen standaardwaarde gevonden. De standaardwaarde is nu op de waarde \n" +
               displayText(row[shownColumn]) + "\ngezet. Verander deze waarde indien nodig in de functie Stamgegevens");
    }
    return row;
}

void loadDefaultBranch(Context& context, const Notify& notify) {
    const Row branch = GetStandardValue(context.gcnMain, "tbl_PraktijkAdres", "AgendacodePt", "AgendacodePt",
                                        "Praktijkadressen", notify);
    context.gstrDefaultPraktijk = branch["AgendacodePt"].toString();
}

void loadDefaultStatusAndVat(Context& context, const Notify& notify) {
    Database& db = context.gcnMain;
    const Row status =
        GetStandardValue(db, "Lkp_StatusBehandeling", "Statusnummer", "Statusnummer", "Behandelcodes", notify);
    context.gintDefaultStatus = status["Statusnummer"].toInt();

    const Row vat = GetStandardValue(db, "Tbl_BTW", "Soort", "Percentage", "BTW codes en percentages", notify);
    context.gdblDefaultBTW = vat["Percentage"].toDecimal();
    context.gstrDefaultBTWSoort = vat["Soort"].toString();
}

QDate readClosingDate(Database& db) {
    const QDate date =
        db.scalar("SELECT max(DateClosure) FROM ScrGeneral WHERE FixedDate < ?", AfsluitSoort::VatPeriodEnd).toDate();
    if (!date.isValid()) throw Error("De database bevat geen afsluitdatum");
    return date;
}

RowSet currentBranches(Database& db) {
    return db.select("SELECT * FROM tbl_PraktijkAdres WHERE Courant ORDER BY AgendacodePt");
}

RowSet currentVatCodes(Database& db) {
    return db.select("SELECT * FROM Tbl_BTW WHERE Courant ORDER BY Soort");
}

RowSet currentAccounts(Database& db) {
    return db.select("SELECT * FROM Tbl_Rekeningschema WHERE Courant AND RekeningNummer > 0 ORDER BY RekeningNummer");
}

RowSet currentTreatmentStatuses(Database& db) {
    return db.select("SELECT * FROM Lkp_StatusBehandeling WHERE Courant ORDER BY Statusnummer");
}

RowSet currentDiagnoses(Database& db) {
    return db.select("SELECT * FROM uTblDiagnose WHERE courant ORDER BY DiagnoseCode");
}

RowSet currentProducts(Database& db) {
    return db.select("SELECT p.*, b.Percentage AS BTW FROM Tbl_FinProducten p JOIN Tbl_BTW b ON b.Soort = p.fpBTWcode "
                     "WHERE p.Courant ORDER BY p.Productcode");
}

RowSet invoiceStatuses(Database& db, int from, int to) {
    return db.select("SELECT * FROM Tbl_Factuurstatus WHERE StatusNr BETWEEN ? AND ? ORDER BY StatusNr", from, to);
}

}  // namespace bx
