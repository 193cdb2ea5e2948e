#include "purchases/rules/PurchaseChoices.h"

#include "core/rules/MasterTables.h"
#include "platform/Locale.h"
#include "relations/rules/Names.h"

namespace bx {

RowSet purchaseStatuses(Database& db) {
    return invoiceStatuses(db, 200, 299);
}

Creditor creditorOf(Context& context, const Row& candidate) {
    const RelationNr relation = candidate["adresnummer"].toInt();
    return {.relation = relation,
            .name = BuildSalutation(context, relation, Formality::Formal).name,
            .address = candidate["ADRES"].toString(),
            .postcodeAndPlace = candidate["POSTCODE"].toString() + " " + candidate["PLAATS"].toString()};
}

RowSet purchaseProducts(Database& db) {
    return db.select(
        "SELECT Productcode, Omschrijving, round_away(Kostprijs, 2) AS kostprijs, Per, Percentage AS BTW, fpBTWcode, "
        "fpgInkoopRekening FROM Tbl_FinProducten JOIN Tbl_BTW ON Soort = fpBTWcode "
        "JOIN Tbl_FinProductGroep ON fpgCode = fpProductgroep ORDER BY Productcode COLLATE NAMES");
}

RowSet purchaseAccounts(Database& db, AccountNr held) {
    return db.select(
        "SELECT RekeningNummer, RekeningNummer || ' - ' || ifnull(OmschrijvingPost, '') AS Post "
        "FROM Tbl_Rekeningschema WHERE RekeningNummer > 0 AND (Courant AND Balans_VW = 'RR' OR RekeningNummer = ?) "
        "ORDER BY RekeningNummer",
        held);
}

AccountNr defaultPurchaseAccount(Database& db) {
    const Value account = db.scalar("SELECT min(RekeningNummer) FROM Tbl_Rekeningschema "
                                    "WHERE RekeningNummer > 0 AND Courant AND standaard AND Balans_VW = 'RR'");
    if (account.isNull()) throw InputError("Het rekeningschema heeft geen courante standaard resultaatrekening");
    return account.toInt();
}

RowSet purchaseProjects(Database& db, int held) {
    RowSet projects({"HulpverleningID", "Omschrijving"});
    projects.append({0, "(geen project)"});
    for (const Row& row :
         db.select("SELECT HulpverleningID, ACHTERNAAM, VOORNAAM, VOEG, StartDatum FROM Tbl_Project "
                   "JOIN Tbl_ADRES ON adresnummer = ClientID WHERE HulpverleningID = ? "
                   "OR Tbl_Project.Status IN (SELECT Statusnummer FROM Lkp_StatusBehandeling WHERE Lopend) "
                   "ORDER BY name_key(ACHTERNAAM), StartDatum DESC, HulpverleningID",
                   held)) {
        const Value& number = row["HulpverleningID"];
        projects.append({number, QString("%1 - %2. Start: %3")
                                     .arg(listName(row), number.toString(), formatDate(row["StartDatum"].toDate()))});
    }
    return projects;
}

}  // namespace bx
