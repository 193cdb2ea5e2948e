#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>

#include <variant>
#include <vector>

class QPainter;

namespace bx::report {

/// Text is measured and drawn in tenths of a point, so that it breaks the same on every screen and printer.
inline constexpr double DotsPerMm = 720 / 25.4;

/// Something on a page. Positions and sizes are in millimetres.
struct Mark {  // NOLINT(bugprone-exception-escape): moving this variant never reaches its throwing branch
    struct Line {
        QString text;
        QFont font;
        double ascent = 0;
    };
    struct Fill {};

    QRectF box;
    QColor color;
    std::variant<Line, Fill, QImage> content;
};

using Page = std::vector<Mark>;

/// A finished report. It no longer needs the template or the database.
struct Document {
    QString title;
    QSizeF paper;
    std::vector<Page> pages;
};

/// Paints on a device with that many of its own pixels to a millimetre.
void paintPage(QPainter& painter, const Page& page, double pixelsPerMm);

void writePdf(const Document& document, const QString& path);
void sendToPrinter(const Document& document, const QString& printerName, int copies);

}  // namespace bx::report
