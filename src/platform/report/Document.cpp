#include "platform/report/Document.h"

#include "platform/Files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace bx::report {
namespace {

void paintDocument(const Document& document, QPagedPaintDevice& device, int copies) {
    const bool landscape = document.paper.width() > document.paper.height();
    const QPageSize size(landscape ? document.paper.transposed() : document.paper, QPageSize::Millimeter);
    device.setPageSize(size);
    device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);

    QPainter painter;
    bool printing = painter.begin(&device);
    for (size_t sheet = 0; printing && sheet < copies * document.pages.size(); ++sheet) {
        printing = sheet == 0 || device.newPage();
        paintPage(painter, document.pages[sheet % document.pages.size()], device.logicalDpiX() / 25.4);
    }
    if (!printing || !painter.end()) throw Error("Het afdrukken van '" + document.title + "' is mislukt");
}

}  // namespace

void paintPage(QPainter& painter, const Page& page, double pixelsPerMm) {
    painter.save();
    painter.scale(pixelsPerMm / DotsPerMm, pixelsPerMm / DotsPerMm);
    for (const Mark& mark : page) {
        const QRectF box(mark.box.topLeft() * DotsPerMm, mark.box.size() * DotsPerMm);
        if (const auto* line = std::get_if<Mark::Line>(&mark.content)) {
            if (painter.font() != line->font) painter.setFont(line->font);
            if (painter.pen().color() != mark.color) painter.setPen(mark.color);
            painter.drawText(box.topLeft() + QPointF(0, line->ascent * DotsPerMm), line->text);
        } else if (const auto* image = std::get_if<QImage>(&mark.content)) {
            painter.drawImage(box, *image);
        } else {
            painter.fillRect(box, mark.color);
        }
    }
    painter.restore();
}

void writePdf(const Document& document, const QString& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(document.title);
    pdf.setCreator(QCoreApplication::applicationName());
    pdf.setResolution(720);
    pdf.setPageMargins({});
    paintDocument(document, pdf, 1);
    writeFile(path, buffer.data());
}

void sendToPrinter(const Document& document, const QString& printerName, int copies) {
    const QPrinterInfo installed = QPrinterInfo::printerInfo(printerName);
    if (installed.isNull()) throw Error("De printer '" + printerName + "' is niet gevonden");

    QPrinter printer(installed, QPrinter::HighResolution);
    printer.setDocName(document.title);
    printer.setFullPage(true);
    if (printer.supportsMultipleCopies()) printer.setCopyCount(std::exchange(copies, 1));
    paintDocument(document, printer, copies);
}

}  // namespace bx::report
