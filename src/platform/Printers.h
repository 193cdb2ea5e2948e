#pragma once

#include <QStringList>

namespace bx {

/// The printer that every installation has: it asks for a file name.
inline constexpr char PdfPrinter[] = "PDF-bestand";

/// The system's printers in the system's order, then the PDF printer.
QStringList printerNames();
QString defaultPrinterName();
/// Its name, its driver and where it is, each on a line.
QString describePrinter(const QString& name);

}  // namespace bx
