#include "invoicing/windows/Printing.h"

#include "platform/widgets/Guard.h"
#include "platform/widgets/Messages.h"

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

void tellNotPrinted(QWidget* parent, Issued issued, bool notAll) {
    const QString invoices = notAll ? "niet alle facturen zijn afgedrukt" : "niet afgedrukt";
    const QString reminders = notAll ? "niet alle aanmaningen zijn afgedrukt" : "de aanmaningen zijn niet afgedrukt";
    const auto [done, what] = [&]() -> std::pair<QString, QString> {
        switch (issued) {
            case Issued::Numbered: return {"De facturen zijn genummerd en ingeboekt, maar " + invoices, "de facturen"};
            case Issued::Raised: return {"De status van de facturen is verhoogd, maar " + reminders, "de aanmaningen"};
            case Issued::RaisedWithFee:
                return {"De status van de facturen is verhoogd en de kosten zijn erbij opgeteld, maar " + reminders,
                        "de aanmaningen"};
            case Issued::AtCounter: return {"De baliefactuur is genummerd, maar niet afgedrukt", "de baliefactuur"};
            case Issued::Credited:
                return {"De creditnota is genummerd en ingeboekt, maar niet afgedrukt", "de creditnota"};
        }
        return {};
    }();
    warn(parent, done + ".\n\nU kunt " + what + " alsnog afdrukken op het tabblad '" + RunHistoryCaption +
                     "' van het scherm '" + RunsCaption + "' (F4).");
}

void SubPrintFactuur(Context& context, QWidget* parent, const QString& title, RunNr run, Issued issued) {
    bool printed = false;
    const auto print = [&] {
        printed = printInvoices(context, parent, runPrintRows(context.gcnMain, run), ClosingLines::Counter,
                                {.windowTitle = title, .noCancel = true});
    };
    guarded(parent, print, "Print Factuur");
    if (!printed) tellNotPrinted(parent, issued);
}

}  // namespace bx
