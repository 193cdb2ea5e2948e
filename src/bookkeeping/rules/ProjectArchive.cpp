#include "bookkeeping/rules/ProjectArchive.h"

#include "bookkeeping/rules/Closings.h"

namespace bx {

RowSet closedProjects(Database& db, QDate through) {
    return db.select("SELECT HulpverleningID AS ID, StartDatum, Einddatum, Patient, geboortedatum, Omschrijving, "
                     "Diagnosecode FROM Tbl_Project JOIN Lkp_StatusBehandeling ON Statusnummer = Status "
                     "WHERE NOT Lopend AND Einddatum <= ? ORDER BY HulpverleningID",
                     through);
}

void ArchiveProjects(Database& db, const RowSet& projects) {
    if (projects.isEmpty()) return;
    Transaction transaction(db);
    const QString one = "FROM Tbl_Project WHERE HulpverleningID = ?";
    for (const Row& project : projects) {
        executeStep(db, "Verplaats projecten", "INSERT INTO xTbl_Project SELECT * " + one, {project["ID"]});
        executeStep(db, "Verwijder projecten", "DELETE " + one, {project["ID"]});
    }
    const QString appointments =
        "FROM Tbl_ConsultDetail WHERE HulpverleningIDL IN (SELECT HulpverleningID FROM xTbl_Project)";
    executeStep(db, "Verplaats consults", "INSERT INTO xTbl_ConsultDetail SELECT * " + appointments);
    executeStep(db, "Verwijder consults", "DELETE " + appointments);
    transaction.commit();
}

}  // namespace bx
