#include "invoicing/rules/CreditNote.h"

#include "invoicing/rules/Invoices.h"
#include "invoicing/rules/Runs.h"
#include "platform/Locale.h"
#include "platform/Text.h"

namespace bx {

CreditNote draftCreditNote(Context& context, InvoiceNr credited) {
    Database& db = context.gcnMain;
    Transaction transaction(db);
    const Row invoice = readInvoice(db, credited);
    const QString description =
        "Hierbij crediteren wij de factuur met nummer " + invoice["FactuurnummerGen"].toString() + " en factuurdatum " +
        formatDate(invoice["Datum"].toDate(), "dd-MMM-yyyy") + CrLf +
        "U ontvangt deze credit nota voor uw eigen administratie, u hoeft verder geen actie te ondernemen";
    const InvoiceNr note = SubAddInvoice(context, {.relation = invoice["RelatieLev"].toInt(),
                                                   .description = description,
                                                   .date = context.today(),
                                                   .branch = invoice["Filiaal"].toString()});

    for (Row line : db.select("SELECT * FROM Tbl_FactuurDetail WHERE factuurnummerD = ? ORDER BY DetailID", credited)) {
        line.set("factuurnummerD", note);
        line.set("Aantal", -line["Aantal"].toDecimal());
        db.insert("Tbl_FactuurDetail", line.fields());
    }
    // Taken over and not worked out again: the rates or the way of rounding may differ by now.
    Fields totals{{"facBTWcode0", invoice["facBTWcode0"]}, {"facBTWcode1", invoice["facBTWcode1"]}};
    for (const char* amount : {"TotaalBedrag", "facBTWbedrag0", "facBTWbedrag1"}) {
        totals.push_back({amount, -invoice[amount].toDecimal()});
    }
    db.update("Tbl_FactuurKop", totals, {{"Factuurnummer", note}});
    transaction.commit();
    return {note, credited};
}

CompletedCreditNote completeCreditNote(Context& context, CreditNote credit, const Journal& sales, PrintedNr number) {
    Database& db = context.gcnMain;
    Transaction transaction(db);
    const RunNr run = GetNewRun(context, InvoiceStatus::Invoiced, credit.note);
    const QDate date = context.firstOpenDay(readInvoice(db, credit.note)["DatumAanmaning"].toDate());
    db.update("Tbl_FactuurKop", {{"FactuurnummerGen", number}, {"Datum", date}, {"DatumAanmaning", date}},
              {{"Factuurnummer", credit.note}});
    UnbalancedInvoices unbalanced = SubBookRun(context, run, sales, "Credit nota");
    db.execute("UPDATE Tbl_FactuurKop SET Statusnr = ? WHERE Factuurnummer IN (?, ?)", InvoiceStatus::Closed,
               credit.note, credit.credited);
    transaction.commit();
    return {run, std::move(unbalanced)};
}

}  // namespace bx
