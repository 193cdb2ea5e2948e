#include "platform/report/Typesetter.h"

#include <QTextLayout>

namespace bx::report {
namespace {

constexpr double LineSpacing = 1.3;
constexpr double RuleThickness = 0.15;

double leftOf(const Item& item, double width) {
    const double spare = item.box.width() - width;
    return item.box.left() + (item.align == Align::Left ? 0 : item.align == Align::Right ? spare : spare / 2);
}

QStringList wrapped(const QString& paragraph, const QFont& font, double width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width * DotsPerMm);
        lines << paragraph.sliced(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

void Block::add(Block other, QPointF offset) {
    for (Mark& mark : other.marks) {
        mark.box.translate(offset);
        marks.push_back(std::move(mark));
    }
    height = std::max(height, offset.y() + other.height);
}

Block Block::takeTop(double room) {
    const auto topOf = [](const Mark& mark) { return mark.box.top(); };
    const double first = marks.empty() ? 0 : topOf(*std::ranges::min_element(marks, {}, topOf));
    const auto rest = std::stable_partition(marks.begin(), marks.end(), [&](const Mark& mark) {
        const bool background = std::holds_alternative<Mark::Fill>(mark.content);
        return mark.box.top() <= first || (background ? mark.box.top() : mark.box.bottom()) <= room;
    });
    const double cut = rest == marks.end() ? height : topOf(*std::ranges::min_element(rest, marks.end(), {}, topOf));

    Block top{{marks.begin(), rest}, room};
    for (Mark& mark : top.marks) mark.box.setBottom(std::min(mark.box.bottom(), std::max(room, mark.box.top())));
    Block remainder{{rest, marks.end()}, height};
    *this = {};
    add(std::move(remainder), {0, -cut});
    return top;
}

Typesetter::Metrics::Metrics(const QFont& of)
    : font(of),
      lineHeight(of.pixelSize() * LineSpacing / DotsPerMm),
      ascent((lineHeight + (font.ascent() - font.descent()) / DotsPerMm) / 2) {}

double Typesetter::Metrics::widthOf(const QString& text) {
    double& width = widths[text];
    if (width == 0) width = font.horizontalAdvance(text) / DotsPerMm;
    return width;
}

RowSet Typesetter::select(const Pattern& query, const Scope& scope) {
    Values values;
    const QString sql = query.statement(scope, values);
    return db_.select(sql, values);
}

Block Typesetter::set(const Bands& bands, const Scope& scope) {
    Block block;
    for (const Band& band : bands) block.append(set(band, scope));
    return block;
}

Block Typesetter::set(const Band& band, const Scope& scope) {
    return at(band.place, [&] {
        if (!band.condition.holds(scope)) return Block();
        if (band.query.isEmpty()) return setOnce(band, scope);
        const RowSet rows = select(band.query, scope);
        Block block;
        for (const Row& row : rows) block.append(setOnce(band, {.row = &row, .range = rows, .outer = &scope}));
        return block;
    });
}

Block Typesetter::setOnce(const Band& band, const Scope& scope) {
    Block content;
    for (const Item& item : band.items) {
        at(item.place, [&] {
            if (!item.condition.holds(scope)) return;
            if (item.image.isEmpty()) return addText(content, item, item.text.text(scope));
            addImage(content, item, scope[item.image].toBytes());
        });
    }
    if (content.marks.empty() && band.height == 0) return {};

    const QRectF area(0, band.spaceBefore, width_, std::max(content.height + 2 * band.padding, band.height));
    Block block{{}, area.bottom() + band.spaceAfter};
    const auto fill = [&](QColor color, double top, double height) {
        if (color.isValid()) block.marks.push_back({{0, top, width_, height}, color, Mark::Fill()});
    };
    fill(band.fill, area.top(), area.height());
    fill(band.lineAbove, area.top(), RuleThickness);
    fill(band.lineBelow, area.bottom() - RuleThickness, RuleThickness);
    block.add(std::move(content), {0, area.top() + band.padding});
    return block;
}

QStringList Typesetter::linesOf(const Item& item, const QString& text, Metrics& metrics) {
    QStringList lines;
    for (QString paragraph : text.split(u'\n')) {
        paragraph.replace(u'\t', u' ');
        // An amount that is too wide sticks out to the left: broken over two lines it would be misread.
        const bool amount = item.align == Align::Right && !paragraph.contains(u' ');
        if (amount || metrics.widthOf(paragraph) <= item.box.width()) {
            lines << paragraph;
        } else {
            lines << wrapped(paragraph, item.font, item.box.width());
        }
    }
    const int most = std::max(static_cast<int>(item.box.height() / metrics.lineHeight), 1);
    if (item.box.height() > 0 && lines.size() > most) {
        const QString rest = lines.sliced(most - 1).join(u' ');
        lines.resize(most);
        lines.last() = metrics.font.elidedText(rest, Qt::ElideRight, item.box.width() * DotsPerMm);
    }
    return lines;
}

void Typesetter::addText(Block& block, const Item& item, const QString& text) {
    if (text.isEmpty()) return;
    Metrics& metrics = metrics_.try_emplace(&item, item.font).first->second;
    double top = item.box.top();
    for (const QString& line : linesOf(item, text, metrics)) {
        const double width = metrics.widthOf(line);
        const QRectF box(leftOf(item, width), top, width, metrics.lineHeight);
        if (!line.isEmpty()) block.marks.push_back({box, item.color, Mark::Line{line, item.font, metrics.ascent}});
        top += metrics.lineHeight;
    }
    block.height = std::max(block.height, top);
}

void Typesetter::addImage(Block& block, const Item& item, const QByteArray& file) {
    if (!images_.contains(file)) images_.insert(file, QImage::fromData(file));
    const QImage& image = images_[file];
    if (image.isNull()) return;
    const QSizeF size = QSizeF(image.size()).scaled(item.box.size(), Qt::KeepAspectRatio);
    block.marks.push_back({{QPointF(leftOf(item, size.width()), item.box.top()), size}, {}, image});
    block.height = std::max(block.height, item.box.top() + size.height());
}

}  // namespace bx::report
