#include "reports/windows/PrintService.h"

#include "platform/Files.h"
#include "platform/Printers.h"
#include "platform/report/FrmPreview.h"
#include "reports/windows/dFrmPrint.h"

namespace bx {
namespace {

struct Prepared {
    report::Document document;
    QString ownPrinter;
};

Prepared prepare(const Context& context, const PrintJob& job) {
    const BusyCursor busy;
    const report::Template design = loadTemplate(context, job.templateName);
    report::Document document = layOutReport(context, design, job.formulas, job.values);
    document.title = job.documentTitle.isEmpty() ? job.windowTitle : job.documentTitle;
    return {std::move(document), design.printer.isEmpty() ? defaultPrinterName() : design.printer};
}

PrintOutcome print(const Context& context, QWidget* parent, const report::Document& document, const QString& printer,
                   int copies) {
    if (printer != PdfPrinter) {
        const BusyCursor busy;
        report::sendToPrinter(document, printer, copies);
        return PrintOutcome::Printed;
    }
    const QString name = SafeFileName(document.title).simplified();
    const QString path = SaveFileDialog(parent, "Opslaan als PDF-bestand", "PDF-bestanden (*.pdf)",
                                        context.ReadIni("Defaults", "PdfDirectory", ""),
                                        (name.isEmpty() ? "Rapport" : name) + ".pdf", "pdf");
    if (path.isEmpty()) return PrintOutcome::Cancelled;
    const BusyCursor busy;
    context.WriteIni("Defaults", "PdfDirectory", FolderOf(path));
    report::writePdf(document, path);
    return PrintOutcome::Printed;
}

/// Follows the user's print preference, or else asks.
std::optional<PrintChoice> PreparePrintJob(Context& context, QWidget* parent, const dFrmPrint::Setup& setup,
                                           bool alwaysAsk) {
    const PrintPref preference = alwaysAsk ? PrintPref::Ask : readPrintPref(context);
    const QString printer = setup.fixedPrinter.isEmpty() ? context.gstrPrinter : setup.fixedPrinter;
    if (preference == PrintPref::Preview) return PrintChoice{.printer = printer, .preview = true};
    if (preference == PrintPref::Print && printerNames().contains(printer)) return PrintChoice{.printer = printer};
    return dFrmPrint(context, parent, setup).ask();
}

}  // namespace

PrintOutcome printReport(Context& context, QWidget* parent, const PrintJob& job) {
    auto [document, ownPrinter] = prepare(context, job);
    const QString fixedPrinter = job.fixedPrinter ? ownPrinter : QString();
    const std::optional<PrintChoice> choice =
        PreparePrintJob(context, parent, {.fixedPrinter = fixedPrinter, .noCancel = job.noCancel}, job.alwaysAsk);
    if (!choice) return PrintOutcome::Cancelled;
    if (!choice->preview) return print(context, parent, document, choice->printer, choice->copies);

    const auto printShown = [&context, fixedPrinter](QWidget* preview, const report::Document& shown) {
        const auto chosen = dFrmPrint(context, preview, {.fixedPrinter = fixedPrinter, .noPreview = true}).ask();
        if (chosen) print(context, preview, shown, chosen->printer, chosen->copies);
    };
    FrmPreview::open(parent, job.windowTitle, std::move(document), printShown,
                     job.waitForPreview ? FrmPreview::Caller::AsksOn : FrmPreview::Caller::Done);
    return PrintOutcome::Previewed;
}

PrintOutcome printReportOn(Context& context, QWidget* parent, const PrintJob& job, const QString& printer) {
    const auto [document, ownPrinter] = prepare(context, job);
    return print(context, parent, document, printer.isEmpty() ? ownPrinter : printer, 1);
}

}  // namespace bx
