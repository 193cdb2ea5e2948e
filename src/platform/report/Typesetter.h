#pragma once

#include "platform/Database.h"
#include "platform/report/Document.h"
#include "platform/report/Template.h"

#include <QFontMetricsF>

#include <unordered_map>

namespace bx::report {

/// A stretch of a report that has no page yet; its marks count from its own top left corner.
struct Block {
    std::vector<Mark> marks;
    double height = 0;

    void add(Block other, QPointF offset);
    void append(Block below) { add(std::move(below), {0, height}); }
    /// Removes and gives the whole lines that fit in `room`; at least one.
    Block takeTop(double room);
};

/// Fills in bands and breaks their texts into lines.
class Typesetter {
public:
    Typesetter(Database& db, double width) : db_(db), width_(width) {}

    /// The rows of one of the template's queries.
    RowSet select(const Pattern& query, const Scope& scope);
    Block set(const Band& band, const Scope& scope);
    Block set(const Bands& bands, const Scope& scope);

private:
    /// An item's font, with the widths that were asked before: most columns repeat their texts.
    struct Metrics {
        explicit Metrics(const QFont& font);
        double widthOf(const QString& text);

        QFontMetricsF font;
        double lineHeight;
        double ascent;
        QHash<QString, double> widths;
    };

    Block setOnce(const Band& band, const Scope& scope);
    void addText(Block& block, const Item& item, const QString& text);
    void addImage(Block& block, const Item& item, const QByteArray& file);
    static QStringList linesOf(const Item& item, const QString& text, Metrics& metrics);

    Database& db_;
    double width_;
    std::unordered_map<const Item*, Metrics> metrics_;
    QHash<QByteArray, QImage> images_;
};

}  // namespace bx::report
