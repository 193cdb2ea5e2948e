#include "core/windows/dFrmFactStatus.h"
#include "platform/Printers.h"
#include "reports/windows/Export.h"
#include "reports/windows/FrmPrinten.h"
#include "reports/windows/PrintService.h"
#include "shell/commands/Commands.h"

namespace bx {
namespace {

void printHistory(Desktop& desktop) {
    FrmPrinten window(desktop);
    window.dressForHistory();
    window.exec();
}

/// Prints a test page on a printer of the user's choice.
void testPrinter(Context& context, QWidget* parent) {
    const QString current = defaultPrinterName();
    const QStringList printers = printerNames();
    tell(parent, current);
    dFrmFactStatus chooser(parent, "Selecteer een printer", printers, current);
    chooser.setWindowTitle("Printers");
    const QString chosen = printers.value(chooser.ask().value_or(-1));
    if (!chosen.isEmpty()) tell(parent, describePrinter(chosen));
    printReportOn(context, parent, {.templateName = "INVOICE02.RPT", .windowTitle = "Printer instellingen"}, chosen);
}

}  // namespace

void addReportCommands(MdiDesktop& desktop) {
    const auto bind = [&desktop](const QString& command, const std::function<void()>& open) {
        desktop.bind(command, [&desktop, open] { guarded(desktop.mainWindow(), open, "Open Print screen"); });
    };
    bind("moAfdrukken", [&desktop] { FrmPrinten::openOn(desktop); });
    bind("moHistReport", [&desktop] { printHistory(desktop); });
    desktop.bind("moPrinterInstel", [&] { testPrinter(desktop.context(), desktop.mainWindow()); });
    for (int kind = 0; kind <= static_cast<int>(ExportKind::CoursePlanning); ++kind) {
        desktop.bind(element("moExport", kind),
                     [&desktop, kind] { SubExportCSV(desktop.context(), desktop.mainWindow(), ExportKind{kind}); });
    }
}

}  // namespace bx
