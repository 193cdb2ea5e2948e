#include "invoicing/rules/CounterInvoice.h"

#include "invoicing/rules/Runs.h"

namespace bx {

RunNr issueCounterInvoice(Context& context, InvoiceNr invoice, PrintedNr number) {
    Database& db = context.gcnMain;
    Transaction transaction(db);
    const RunNr run = GetNewRun(context, InvoiceStatus::AtCounter, invoice);
    const QDate date = context.firstOpenDay(context.today());
    db.update("Tbl_FactuurKop",
              {{"Statusnr", InvoiceStatus::AtCounter},
               {"FactuurnummerGen", number},
               {"Datum", date},
               {"DatumAanmaning", date}},
              {{"Factuurnummer", invoice}});
    transaction.commit();
    return run;
}

UnbalancedInvoices bookCounterInvoice(Context& context, InvoiceNr invoice, RunNr run, JournalNr journal) {
    Database& db = context.gcnMain;
    Transaction transaction(db);
    const std::optional<Journal> paidInto = GetJournal(db, journal);
    if (!paidInto) throw InputError("Kies het dagboek waarin de baliefactuur wordt geboekt");
    UnbalancedInvoices unbalanced = SubBookRun(context, run, *paidInto, "Balie factuur");
    db.execute("UPDATE Tbl_FactuurKop SET Statusnr = ?, facBetaaldBedrag = TotaalBedrag WHERE Factuurnummer = ?",
               InvoiceStatus::Closed, invoice);
    transaction.commit();
    return unbalanced;
}

void withdrawCounterInvoice(Database& db, InvoiceNr invoice) {
    db.execute("UPDATE Tbl_FactuurKop SET Statusnr = ?, FactuurnummerGen = NULL, Datum = NULL WHERE Factuurnummer = ?",
               InvoiceStatus::Proposal, invoice);
}

std::optional<PrintedNr> withdrawStrandedCounterInvoice(Database& db) {
    // Only the last number can be given back without leaving a gap.
    const PrintedNr last = nextInvoiceNumber(db).value_or(1) - 1;
    const Value invoice =
        db.scalar("SELECT Factuurnummer FROM Tbl_FactuurKop WHERE FactuurnummerGen = ? AND Statusnr = ?", last,
                  InvoiceStatus::AtCounter);
    if (invoice.isNull()) return std::nullopt;
    withdrawCounterInvoice(db, invoice.toInt());
    return last;
}

}  // namespace bx
