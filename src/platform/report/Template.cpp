#include "platform/report/Template.h"

#include "platform/Files.h"
#include "platform/report/Node.h"

namespace bx::report {
namespace {

using Members = Node::Members;

const QStringList LookKeys{"style", "font", "size", "bold", "italic", "color", "align"};
const QStringList ItemKeys = LookKeys + QStringList{"x", "y", "width", "height", "text", "image", "if"};
const QStringList BandKeys =
    LookKeys + QStringList{"fields",     "text",    "cells",     "if",        "query", "height", "spaceBefore",
                           "spaceAfter", "padding", "lineAbove", "lineBelow", "fill",  "repeat"};
const QStringList TemplateKeys{"base",    "page",       "printer", "values", "styles",       "query",
                               "columns", "pageHeader", "groups",  "detail", "reportFooter", "pageFooter"};

constexpr double ColumnGap = 2.5;

/// A column of a list, from which a band with "cells" makes its items.
struct Column {
    Place place;
    double x = 0;
    double width = 0;
    Align align = Align::Left;
    QString caption;
    QString value;
    QString total;
};

template <typename Parsed>
Parsed parsed(const Node& node) {
    return at(node.place(), [&] { return Parsed(node.text()); });
}

Align alignOf(const Node& node, Align fallback) {
    return node.exists() ? static_cast<Align>(node.choice({"left", "centre", "right"})) : fallback;
}

class Reader {
public:
    Reader(const QString& name, const FindTemplate& find) : find_(find) { load(name, {}); }

    Template read() {
        readPage();
        readColumns();
        result_.printer = root_["printer"].text();
        for (const auto& [name, node] : values_) result_.values.push_back({name, node.value()});
        result_.queryPlace = root_["query"].place();
        result_.query = parsed<Pattern>(root_["query"]);
        if (result_.query.isEmpty()) throw TemplateError({loaded_.first(), {}}, "De eigenschap 'query' ontbreekt");

        result_.pageHeader = bands(root_["pageHeader"]);
        for (const Node& node : root_["groups"].list()) result_.groups.push_back(group(node));
        result_.detail = bands(root_["detail"], result_.across);
        result_.reportFooter = bands(root_["reportFooter"]);
        result_.pageFooter = bands(root_["pageFooter"]);
        return result_;
    }

private:
    /// What a template has itself comes first; its base fills in the rest.
    void load(const QString& name, const Node& reference) {
        const QString path = find_(name);
        if (path.isEmpty()) {
            const QString problem = "Het rapportsjabloon " + name + " is niet gevonden";
            if (reference.exists()) reference.fail(problem);
            throw FileError(problem, FileError::Cause::NotFound);
        }
        if (loaded_.contains(path)) reference.fail("Een sjabloon kan niet op zichzelf voortbouwen");
        loaded_ << path;

        Members own = Node::parse(path, readFile(path)).members(TemplateKeys);
        root_.insert(own.begin(), own.end());
        page_.merge(own["page"].members({"width", "height", "left", "top", "right", "bottom", "across"}));
        values_.merge(own["values"].members());
        styles_.merge(own["styles"].members());
        if (own["base"].exists()) load(own["base"].text(), own["base"]);
    }

    void readPage() {
        result_.paper = {page_["width"].number(210), page_["height"].number(297)};
        result_.margins = {page_["left"].number(20), page_["top"].number(15), page_["right"].number(20),
                           page_["bottom"].number(12)};
        result_.across = std::max(static_cast<int>(page_["across"].number()), 1);
        if (result_.paper.shrunkBy(result_.margins).isEmpty()) root_["page"].fail("De marges laten geen ruimte over");
    }

    void readColumns() {
        double spare = result_.width() + ColumnGap;
        int flexible = 0;
        for (const Node& node : root_["columns"].list()) {
            Members own = node.members({"caption", "text", "total", "width", "align"});
            const Column column{.place = node.place(),
                                .width = own["width"].number(),
                                .align = alignOf(own["align"], own["total"].exists() ? Align::Right : Align::Left),
                                .caption = own["caption"].text(),
                                .value = own["text"].text(),
                                .total = own["total"].text()};
            spare -= column.width + ColumnGap;
            flexible += column.width == 0;
            columns_.push_back(column);
        }
        if (spare < flexible) root_["columns"].fail("De kolommen zijn samen breder dan de pagina");
        double x = 0;
        for (Column& column : columns_) {
            if (column.width == 0) column.width = spare / flexible;
            column.x = std::exchange(x, x + column.width + ColumnGap);
        }
    }

    /// The node's members, completed by those of its style.
    Members styled(const Node& node, const QStringList& allowed) {
        Members own = node.members(allowed);
        if (const auto name = own.find("style"); name != own.end()) {
            const auto style = styles_.find(name->second.text());
            if (style == styles_.end()) name->second.fail("De stijl '" + name->second.text() + "' bestaat niet");
            own.merge(style->second.members(allowed));
        }
        return own;
    }

    static Item withLook(Item item, Members& own) {
        item.font.setFamily(own["font"].text(item.font.family()));
        item.font.setPixelSize(std::max(qRound(own["size"].number(item.font.pixelSize() / 10.0) * 10), 10));
        item.font.setBold(own["bold"].flag(item.font.bold()));
        item.font.setItalic(own["italic"].flag(item.font.italic()));
        item.color = own["color"].color(item.color);
        item.align = alignOf(own["align"], item.align);
        return item;
    }

    Item defaultItem(double width) {
        Item item{.box = {0, 0, width, 0}, .font = QFont("Liberation Sans"), .color = Qt::black};
        item.font.setStyleHint(QFont::SansSerif);
        item.font.setHintingPreference(QFont::PreferNoHinting);
        item.font.setPixelSize(90);
        Members own = styles_["default"].members(LookKeys);
        return withLook(item, own);
    }

    Item field(const Node& node, const Item& inherited) {
        Members own = styled(node, ItemKeys);
        Item item = withLook(inherited, own);
        const double x = own["x"].number();
        item.place = node.place();
        item.box = {x, own["y"].number(), own["width"].number(inherited.box.width() - x), own["height"].number()};
        item.text = parsed<Pattern>(own["text"]);
        item.image = own["image"].text();
        item.condition = parsed<Condition>(own["if"]);
        if (item.box.width() <= 0) node.fail("Het veld heeft geen breedte");
        if (!item.image.isEmpty() && item.box.height() == 0) node.fail("Een afbeelding heeft een 'height' nodig");
        return item;
    }

    std::vector<Item> cells(const Node& kind, const Item& inherited) const {
        std::vector<Item> items;
        if (!kind.exists()) return items;
        constexpr std::array Sources{&Column::caption, &Column::value, &Column::total};
        const auto source = Sources.at(kind.choice({"captions", "values", "totals"}));
        for (const Column& column : columns_) {
            if ((column.*source).isEmpty()) continue;
            Item& item = items.emplace_back(inherited);
            item.place = column.place;
            item.box = {column.x, 0, column.width, 0};
            item.align = column.align;
            item.text = at(column.place, [&] { return Pattern(column.*source); });
        }
        return items;
    }

    Band band(const Node& node, double width) {
        Members own = styled(node, BandKeys);
        const Item inherited = withLook(defaultItem(width), own);
        Band band{.place = node.place(),
                  .items = cells(own["cells"], inherited),
                  .condition = parsed<Condition>(own["if"]),
                  .query = parsed<Pattern>(own["query"]),
                  .height = own["height"].number(),
                  .spaceBefore = own["spaceBefore"].number(),
                  .spaceAfter = own["spaceAfter"].number(),
                  .padding = own["padding"].number(),
                  .lineAbove = own["lineAbove"].color(),
                  .lineBelow = own["lineBelow"].color(),
                  .fill = own["fill"].color(),
                  .repeat = own["repeat"].flag()};
        if (own["text"].exists()) {
            Item lead = inherited;
            lead.place = own["text"].place();
            lead.text = parsed<Pattern>(own["text"]);
            if (!band.items.empty()) lead.box.setWidth(band.items.front().box.left() - ColumnGap);
            if (lead.box.width() <= 0) own["text"].fail("Voor de eerste kolom is geen ruimte voor een tekst");
            band.items.insert(band.items.begin(), lead);
        }
        for (const Node& one : own["fields"].list()) band.items.push_back(field(one, inherited));
        return band;
    }

    Bands bands(const Node& list, int across = 1) {
        Bands bands;
        for (const Node& node : list.list()) bands.push_back(band(node, result_.width() / across));
        return bands;
    }

    Group group(const Node& node) {
        Members own = node.members({"by", "header", "footer", "newPage"});
        if (!own["by"].exists()) node.fail("De eigenschap 'by' ontbreekt");
        return {node.place(), own["by"].text(), bands(own["header"]), bands(own["footer"]), own["newPage"].flag()};
    }

    const FindTemplate& find_;
    QStringList loaded_;
    Members root_;
    Members page_;
    Members values_;
    Members styles_;
    std::vector<Column> columns_;
    Template result_;
};

}  // namespace

Template readTemplate(const QString& name, const FindTemplate& find) {
    return Reader(name, find).read();
}

}  // namespace bx::report
