#include "platform/Printers.h"

#include <QPrinterInfo>

namespace bx {

QStringList printerNames() {
    return QPrinterInfo::availablePrinterNames() << PdfPrinter;
}

QString defaultPrinterName() {
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? printerNames().first() : name;
}

QString describePrinter(const QString& name) {
    const QPrinterInfo printer = QPrinterInfo::printerInfo(name);
    return name + "\n" + printer.makeAndModel() + "\n" + printer.location();
}

}  // namespace bx
