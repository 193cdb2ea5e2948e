#include "shell/rules/Cleanup.h"

#include "masterdata/rules/References.h"

namespace bx {

const std::vector<CleanupStep>& cleanupSteps() {
    using enum CleanupStep::Subject;
    static const std::vector<CleanupStep> steps{
        {Appointments, "Tbl_ConsultDetail", "ConsultID",
         "ConsultID, DatumConsult AS Datum, TijdConsult AS Tijd, Client, Doelstelling",
         "HulpverleningIDL = 0 AND (NOT Factureren OR Gefactureerd)", "afspraken", ""},
        {Cards, "Tbl_ADRES", "adresnummer",
         "adresnummer AS Clientnummer, printf('%s %s %s', ACHTERNAAM, VOORNAAM, VOEG) AS Naam", "Verwijderen",
         "cliënten", ""},
        {MasterRows, "Tbl_FinProducten", "Productcode", "Productcode, Omschrijving", "NOT Courant AND NOT Standaard",
         "producten", "producten"},
        {MasterRows, "Lkp_Users", "Gebruiker", "Gebruiker", "NOT courant", "gebruikers", "gebruikers"},
        {MasterRows, "tbl_PraktijkAdres", "AgendacodePt",
         "AgendacodePt AS Praktijk, Praktijkadres, PlaatsPraktijk AS Plaats", "NOT Courant AND NOT Standaard",
         "praktijkadressen", "praktijkadressen"},
        // Code 0 is that of every new card.
        {MasterRows, "lkp_Aanspreek", "Aanspreekcode",
         "Aanspreekcode, Aanspreek AS Aanspreektitel, AanhefTekst AS Briefaanhef", "NOT courant AND Aanspreekcode <> 0",
         "aanspreekcodes", "aanspreekcodes"},
        {MasterRows, "Lkp_Koppelsoort", "KoppelSoort", "KoppelSoort, LinkCode", "NOT Courant", "koppelcodes",
         "koppelcodes"},
        {MasterRows, "Lkp_StatusBehandeling", "Statusnummer", "Statusnummer, StatusBehandeling, Omschrijving",
         "NOT Courant AND NOT Standaard", "behandelings statussen", "behandelingenstatus codes"},
        // The year closing needs account 9999, which is never current.
        {MasterRows, "Tbl_Rekeningschema", "RekeningNummer", "RekeningNummer, OmschrijvingPost",
         "NOT Courant AND NOT standaard AND RekeningNummer <> 9999", "grootboekrekeningen", "rekeningen"},
        {MasterRows, "Tbl_BTW", "Soort", "Soort, Percentage", "NOT Courant AND NOT standaard", "BTW codes",
         "BTW codes"},
        {MasterRows, "uTblDiagnose", "DiagnoseCode", "DiagnoseCode, DiagnoseOmschrijving, courant", "NOT courant",
         "diagnose codes", "Diagnose codes"},
        {MasterRows, "Tbl_FinDagboek", "fdDagboekNr", "fdDagboekNr, fdDagboekNaam, fdType, NULL AS fdnNummer, Courant",
         "NOT Courant", "dagboeken", "Dagboeken"},
    };
    return steps;
}

RowSet cleanupCandidates(Context& context, const CleanupStep& step, QDate until, const QList<RelationNr>& heldCards) {
    const QString sql = QString("SELECT %1 FROM %2 WHERE %3 AND %4")
                            .arg(step.columns, step.table, step.condition,
                                 References(context, step.table).unusedCondition(step.keyColumn));
    if (step.subject == CleanupStep::Subject::Appointments) {
        return context.gcnMain.select(sql + " AND DatumConsult <= ? ORDER BY DatumConsult, TijdConsult", until);
    }
    RowSet rows = context.gcnMain.select(sql + " ORDER BY 1");
    if (step.subject != CleanupStep::Subject::Cards || heldCards.isEmpty()) return rows;
    RowSet free(rows.columns());
    for (const Row& row : rows) {
        if (!heldCards.contains(row[0].toInt())) free.append(row);
    }
    return free;
}

void sDeleteRecords(Context& context, const CleanupStep& step, const RowSet& candidates) {
    Database& db = context.gcnMain;
    const QString sql = QString("DELETE FROM %1 WHERE %2 = ?").arg(step.table, step.keyColumn);
    Transaction transaction(db);
    for (const Row& row : candidates) db.execute(sql, row[0]);
    transaction.commit();

    if (!db.exists("SELECT 1 FROM Tbl_ADRES WHERE adresnummer = ?", context.gintAdresnummer))
        context.gintAdresnummer = 0;
}

}  // namespace bx
