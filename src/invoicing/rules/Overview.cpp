#include "invoicing/rules/Overview.h"

namespace bx {

RowSet invoicesOfRelation(Database& db, RelationNr relation, Listed which) {
    return db.select("SELECT Factuurnummer AS VolgNr, FactuurnummerGen AS FactNr, Datum, Periode, Omschrijving, "
                     "k.Statusnr, Status, TotaalBedrag, round(TotaalBedrag + facKosten, 8) AS Totaal, "
                     "CASE WHEN Relatie <> RelatieLev THEN ' * ' ELSE '' END AS F "
                     "FROM Tbl_FactuurKop k LEFT JOIN Tbl_Factuurstatus s ON s.StatusNr = k.Statusnr "
                     "WHERE (Relatie = ?1 OR RelatieLev = ?1) AND (?2 OR k.Statusnr < ?3) ORDER BY Factuurnummer",
                     relation, which == Listed::All, InvoiceStatus::Closed);
}

bool isDeletable(int status) {
    return status == proposalOf(cycleOf(status)) || status == static_cast<int>(InvoiceStatus::Quoted);
}

Cycle cycleOf(int status) {
    return static_cast<Cycle>(status / 10);
}

int proposalOf(Cycle cycle) {
    return static_cast<int>(cycle) * 10;
}

std::optional<StatusRange> statusesByHand(int status) {
    const int proposal = proposalOf(cycleOf(status));
    switch (cycleOf(status)) {
        case Cycle::Quote: return StatusRange{proposal, proposal + 9};
        case Cycle::Invoice:
        case Cycle::Counter:
        case Cycle::Declaration:
            if (status != proposal) return StatusRange{proposal + 1, proposal + 9};
    }
    return std::nullopt;
}

}  // namespace bx
