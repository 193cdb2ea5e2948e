#include "invoicing/rules/Runs.h"

#include "platform/Locale.h"

namespace bx {
namespace {

constexpr char InRun[] = " WHERE Factuurnummer IN (SELECT FactuurnummerRun FROM Tbl_FactuurGenDetail WHERE RunNrD = ?)";

// Of an invoice in a run: whether the run has issued it as it stands, and so prints it again. One that has lost its
// number since, such as a counter invoice given up after its print, is a proposal again, and one that a later run has
// numbered anew belongs to that run alone: its rows in the earlier run stay, but no longer print. Run numbers only
// grow. Quotes never get a number.
//
// The later run may have left the history before the counter run, where it was dated before it. The counter dates its
// invoice on the day of its run, or the first open day after it; giving it up empties the date, and numbering it anew
// gives it the date of that run. So a counter run's invoice dated before the run is another run's.
QString issued() {
    return QString(
               "(FactuurnummerGen > 0 OR facturstatusGen BETWEEN 80 AND 89) AND NOT EXISTS ("
               "SELECT 1 FROM Tbl_FactuurGenDetail anew JOIN Tbl_FactuurGenKop later ON later.RunNr = anew.RunNrD "
               "WHERE anew.FactuurnummerRun = Tbl_FactuurKop.Factuurnummer AND later.RunNr > Tbl_FactuurGenKop.RunNr "
               "AND later.facturstatusGen IN (%1, %2, %3)) "
               "AND (Tbl_FactuurGenKop.facturstatusGen <> %2 OR Tbl_FactuurKop.Datum >= Tbl_FactuurGenKop.RunDatum)")
        .arg(static_cast<int>(InvoiceStatus::Invoiced))
        .arg(static_cast<int>(InvoiceStatus::AtCounter))
        .arg(static_cast<int>(InvoiceStatus::Declared));
}

QDate dueUntil(const Row& step, QDate day) {
    return day.addDays(-step["CycliDagen"].toLong());
}

RunNr insertRun(Database& db, QDate day, const Value& target) {
    return db.insert("Tbl_FactuurGenKop", {{"RunDatum", day}, {"facturstatusGen", target}});
}

void raiseStatus(Database& db, const Run& run, Decimal fee) {
    // While the run waited on the screen, an invoice may have been credited or handled at the counter.
    db.execute("DELETE FROM Tbl_FactuurGenDetail WHERE RunNrD = ? AND NOT EXISTS ("
               "SELECT 1 FROM Tbl_FactuurKop WHERE Factuurnummer = FactuurnummerRun AND Statusnr = ?)",
               run.number, run.from);
    db.execute(QString("UPDATE Tbl_FactuurKop SET Statusnr = ?, DatumAanmaning = ?, Datum = ifnull(Datum, ?), "
                       "facKosten = round(facKosten + ?, 8)") +
                   InRun,
               run.target, run.date, run.date, fee, run.number);
}

}  // namespace

std::optional<PrintedNr> nextInvoiceNumber(Database& db) {
    const PrintedNr highest = std::max(db.scalar("SELECT max(FactuurnummerGen) FROM Tbl_FactuurKop").toLong(),
                                       db.scalar("SELECT max(FactuurnummerGen) FROM xTbl_FactuurKop").toLong());
    return highest > 0 ? std::optional(highest + 1) : std::nullopt;
}

PrintedNr firstInvoiceNumber(const QString& answer) {
    return std::max<PrintedNr>(parseNumber(answer).value_or(1).abs().toLong(), 1);
}

RowSet dueSteps(Database& db, QDate day) {
    RowSet steps = db.select("SELECT * FROM Tbl_Factuurstatus WHERE VorigeStatus <> 0 ORDER BY StatusNr");
    steps.addColumn("AantFacturen");
    RowSet due(steps.columns());
    for (Row& step : steps) {
        step.set("AantFacturen",
                 db.scalar("SELECT count(*) FROM Tbl_FactuurKop WHERE Statusnr = ? AND DatumAanmaning <= ?",
                           step["VorigeStatus"], dueUntil(step, day)));
        if (step["AantFacturen"].toInt() > 0) due.append(step);
    }
    return due;
}

bool isNumbering(int status) {
    return InvoiceStatus{status} == InvoiceStatus::Invoiced || InvoiceStatus{status} == InvoiceStatus::Declared;
}

RunNr GetNewRun(Context& context, InvoiceStatus target, InvoiceNr invoice) {
    Database& db = context.gcnMain;
    Transaction transaction(db);
    const RunNr run = insertRun(db, context.today(), target);
    db.insert("Tbl_FactuurGenDetail", {{"RunNrD", run}, {"FactuurnummerRun", invoice}});
    transaction.commit();
    return run;
}

Run createRun(Database& db, const Row& step, QDate day) {
    Transaction transaction(db);
    const Run run{insertRun(db, day, step["StatusNr"]), day, step["VorigeStatus"].toInt(), step["StatusNr"].toInt()};
    db.execute("INSERT INTO Tbl_FactuurGenDetail (RunNrD, FactuurnummerRun) "
               "SELECT ?, Factuurnummer FROM Tbl_FactuurKop WHERE Statusnr = ? AND DatumAanmaning <= ?",
               run.number, run.from, dueUntil(step, day));
    transaction.commit();
    return run;
}

RowSet invoicesOfRun(Database& db, RunNr run) {
    return db.select(QString("SELECT * FROM Tbl_FactuurKop") + InRun + " ORDER BY Factuurnummer", run);
}

QString issuedByRun() {
    return QString("SELECT Factuurnummer FROM Tbl_FactuurKop JOIN Tbl_FactuurGenDetail ON FactuurnummerRun = "
                   "Factuurnummer JOIN Tbl_FactuurGenKop ON RunNr = RunNrD WHERE RunNrD = ?1 AND ") +
           issued();
}

RowSet issuedInvoicesOfRun(Database& db, RunNr run) {
    return db.select(
        "SELECT * FROM Tbl_FactuurKop WHERE Factuurnummer IN (" + issuedByRun() + ") ORDER BY Factuurnummer", run);
}

void removeFromRun(Database& db, RunNr run, InvoiceNr invoice) {
    db.execute("DELETE FROM Tbl_FactuurGenDetail WHERE RunNrD = ? AND FactuurnummerRun = ?", run, invoice);
}

void discardRun(Database& db, RunNr run) {
    db.execute("DELETE FROM Tbl_FactuurGenKop WHERE RunNr = ?", run);
}

void discardUnfinishedRun(Database& db) {
    const RunNr latest = db.scalar("SELECT max(RunNr) FROM Tbl_FactuurGenKop").toInt();
    const Value allWaiting = db.scalar(
        "SELECT min(invoice.Statusnr IS step.VorigeStatus) FROM Tbl_FactuurGenKop "
        "JOIN Tbl_Factuurstatus step ON step.StatusNr = facturstatusGen JOIN Tbl_FactuurGenDetail ON RunNrD = RunNr "
        "LEFT JOIN Tbl_FactuurKop invoice ON Factuurnummer = FactuurnummerRun "
        "WHERE RunNr = ? AND step.VorigeStatus <> step.StatusNr",  // a step that repeats changes no status
        latest);
    if (allWaiting.toBool()) discardRun(db, latest);
}

UnbalancedInvoices executeNumberingRun(Context& context, const Run& run, Decimal fee, const Journal& sales,
                                       PrintedNr firstNumber) {
    Database& db = context.gcnMain;
    Transaction transaction(db);
    raiseStatus(db, run, fee);
    PrintedNr number = firstNumber;
    for (const Row& invoice : invoicesOfRun(db, run.number)) {
        db.execute("UPDATE Tbl_FactuurKop SET FactuurnummerGen = ?, Datum = ? WHERE Factuurnummer = ?", number++,
                   run.date, invoice["Factuurnummer"]);
    }
    UnbalancedInvoices unbalanced = SubBookRun(context, run.number, sales, "");
    transaction.commit();
    return unbalanced;
}

void executeReminderRun(Database& db, const Run& run, Decimal fee) {
    Transaction transaction(db);
    raiseStatus(db, run, fee);
    transaction.commit();
}

RowSet trimmedHistory(Database& db, int runsKept) {
    db.execute("DELETE FROM Tbl_FactuurGenKop WHERE RunNr NOT IN ("
               "SELECT RunNr FROM Tbl_FactuurGenKop ORDER BY RunDatum DESC, RunNr DESC LIMIT ?)",
               runsKept);
    return db.select(
        "SELECT RunNr, RunDatum, Status, OmschrijvingSts, count(*) AS Aantal FROM Tbl_FactuurGenKop "
        "JOIN Tbl_Factuurstatus s ON s.StatusNr = facturstatusGen "
        "JOIN Tbl_FactuurGenDetail ON RunNrD = RunNr JOIN Tbl_FactuurKop ON Factuurnummer = FactuurnummerRun "
        "WHERE " +
        issued() + " GROUP BY RunNr ORDER BY RunDatum DESC, s.StatusNr, RunNr");
}

}  // namespace bx
