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

}  // namespace bx
