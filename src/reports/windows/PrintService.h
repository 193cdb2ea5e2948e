#pragma once

#include "reports/rules/ReportDb.h"

#include <QWidget>

// A print is CopyToReportDb() for its rows and then printReport(). Both throw when they fail.
namespace bx {

struct PrintJob {
    QString templateName;   ///< "invoice01.rpt"
    QString windowTitle;    ///< of the preview
    QString documentTitle;  ///< of the print job and the PDF file; the window title when empty
    QStringList formulas;   ///< values for the template, as "details = 1"
    Fields values;          ///< more values for the template, before its own

    bool fixedPrinter = false;  ///< the template's own printer, which the user cannot change
    bool noCancel = false;      ///< disables Annuleren; the close box still cancels
    bool alwaysAsk = false;     ///< whatever the user's print preference
    /// For a caller that asks on once the print is done: a preview is read and closed first.
    bool waitForPreview = false;
};

enum class PrintOutcome { Cancelled, Printed, Previewed };

/// Lays out what the report database holds, asks where it should go, and sends it there.
/// Cancelling the PDF printer's file dialog cancels the print. A preview comes in front, also of a modal caller.
PrintOutcome printReport(Context& context, QWidget* parent, const PrintJob& job);

/// Prints one copy without the print dialog. An empty name means the template's own printer.
PrintOutcome printReportOn(Context& context, QWidget* parent, const PrintJob& job, const QString& printer);

}  // namespace bx
