#include "invoicing/windows/Printing.h"

#include "platform/widgets/Guard.h"

namespace bx {

bool printInvoices(Context& context, QWidget* parent, RowSet rows, ClosingLines closingLines, PrintJob job,
                   const QString& stamp) {
    if (rows.isEmpty())
        throw Error(
            "Er is niets om af te drukken: de factuur heeft geen regels, of haar praktijkadres of status bestaat niet");
    sInvoiceLine(context, rows, closingLines);
    CopyToReportDb(context, "Tbl_Factuurkop", rows, {.addEmpty = true});
    job.templateName = context.gstrInvoiceReport;
    job.values = exemptionTexts(context);
    job.values.push_back({"Afdruk", stamp});
    return printReport(context, parent, job) != PrintOutcome::Cancelled;
}

void SubPrintFactuur(Context& context, QWidget* parent, const QString& title, RunNr run) {
    const auto print = [&] {
        printInvoices(context, parent, runPrintRows(context.gcnMain, run), ClosingLines::Counter,
                      {.windowTitle = title, .noCancel = true});
    };
    guarded(parent, print, "Print Factuur");
}

}  // namespace bx
