#include "platform/report/Engine.h"

#include "platform/report/Typesetter.h"

namespace bx::report {
namespace {

using Rows = std::span<const Row>;

/// Keeps what fills a page exactly, as labels do, from spilling over by a rounding error.
constexpr double Tolerance = 0.01;

/// Walks the groups and details of a report and breaks them into pages.
class Paginator {
public:
    Paginator(const Template& design, Database& db, const Fields& values)
        : design_(design), typesetter_(db, design.width()), globals_{.values = &values} {
        rows_ = at(design.queryPlace, [&] { return typesetter_.select(design.query, globals_); });
    }

    Document run() {
        current_ = scopeOf(rows_);
        addLevel(0, rows_);
        place(typesetter_.set(design_.reportFooter, scopeOf(rows_)));
        if (sheets_.empty()) startPage();
        finishSheets();
        return {.paper = design_.paper, .pages = std::move(pages_)};
    }

private:
    /// A page whose footer has to wait until the number of pages is known.
    struct Sheet {
        Block content;
        Scope scope;
    };
    /// A group whose header is on paper and whose footer is not.
    struct OpenGroup {
        const Group* group;
        Scope scope;
        bool placed = false;
    };

    Scope scopeOf(Rows rows) const { return {rows.empty() ? nullptr : rows.data(), rows, nullptr, &globals_}; }

    void addLevel(size_t level, Rows rows) {
        if (level == design_.groups.size()) return addDetails(rows);
        const Group& group = design_.groups[level];
        while (!rows.empty()) {
            const auto end = at(group.place, [&] {
                const Value& key = rows.front()[group.by];
                return std::ranges::find_if(rows, [&](const Row& row) { return !sameKey(row[group.by], key); });
            });
            addGroup(level, {rows.begin(), end});
            rows = {end, rows.end()};
        }
    }

    void addGroup(size_t level, Rows rows) {
        const Group& group = design_.groups[level];
        if (group.newPage) finishSheets();
        current_ = scopeOf(rows);
        headings_.append(typesetter_.set(group.header, current_));
        open_.push_back({&group, current_});
        addLevel(level + 1, rows);
        place(typesetter_.set(group.footer, scopeOf(rows)));
        open_.pop_back();
    }

    void addDetails(Rows rows) {
        const size_t across = design_.across;
        for (size_t first = 0; first < rows.size(); first += across) {
            Block line;
            for (size_t column = 0; column < across && first + column < rows.size(); ++column) {
                current_ = scopeOf(rows.subspan(first + column, 1));
                line.add(typesetter_.set(design_.detail, current_), {design_.width() * column / across, 0});
            }
            if (line.height > 0) place(std::move(line));
        }
    }

    /// Puts a block on paper, after the group headers that were waiting for it: a header never ends a page.
    void place(Block block) {
        Block whole = std::exchange(headings_, {});
        whole.append(std::move(block));
        if (whole.height == 0) return;

        const auto fits = [&] { return whole.height <= room() + Tolerance; };
        const bool splits = whole.height > bodyHeight_ && room() > bodyHeight_ / 4;
        if (sheets_.empty() || (!fits() && !splits)) startPage();
        for (OpenGroup& open : open_) open.placed = true;
        while (!fits()) {
            sheets_.back().content.append(whole.takeTop(room()));
            if (whole.marks.empty()) return;
            startPage();
        }
        sheets_.back().content.append(std::move(whole));
    }

    double room() const { return sheets_.empty() ? 0 : footerTop_ - sheets_.back().content.height; }
    double printableHeight() const { return design_.paper.shrunkBy(design_.margins).height(); }

    Block setMargin(const Bands& bands, const Scope& scope, size_t page, size_t pages) {
        Fields numbers{{"page", page}, {"firstPage", page == 1}};
        if (&bands == &design_.pageFooter) numbers.push_back({"pages", pages});
        return typesetter_.set(bands, {.range = scope.range, .values = &numbers, .outer = &scope});
    }

    void startPage() {
        const size_t page = sheets_.size() + 1;
        Block top = setMargin(design_.pageHeader, current_, page, page);
        for (const OpenGroup& open : open_) {
            for (const Band& band : open.group->header) {
                if (open.placed && band.repeat) top.append(typesetter_.set(band, open.scope));
            }
        }
        footerTop_ = printableHeight() - setMargin(design_.pageFooter, current_, page, page).height;
        bodyHeight_ = footerTop_ - top.height;
        if (bodyHeight_ <= 0)
            throw TemplateError(design_.queryPlace, "Kop en voet laten op de pagina geen ruimte over");
        sheets_.push_back({std::move(top), current_});
    }

    /// Gives the pages so far their footers; the next page is number 1 again.
    void finishSheets() {
        for (size_t index = 0; index < sheets_.size(); ++index) {
            auto& [content, scope] = sheets_[index];
            Block footer = setMargin(design_.pageFooter, scope, index + 1, sheets_.size());
            const QPointF corner(design_.margins.left(), design_.margins.top());
            const QPointF footerCorner = corner + QPointF(0, printableHeight() - footer.height);
            Block page;
            page.add(std::move(content), corner);
            page.add(std::move(footer), footerCorner);
            pages_.push_back(std::move(page.marks));
        }
        sheets_.clear();
    }

    const Template& design_;
    Typesetter typesetter_;
    const Scope globals_;
    RowSet rows_;

    Scope current_;
    std::vector<OpenGroup> open_;
    Block headings_;
    std::vector<Sheet> sheets_;
    std::vector<Page> pages_;
    double footerTop_ = 0;
    double bodyHeight_ = 0;
};

}  // namespace

Document layOut(const Template& design, Database& db, Fields values) {
    values.insert(values.end(), design.values.begin(), design.values.end());
    return Paginator(design, db, values).run();
}

std::optional<Field> readFormula(const QString& formula) {
    if (formula.trimmed().isEmpty()) return std::nullopt;
    if (!formula.contains(u'=')) throw Error("De formule '" + formula + "' heeft niet de vorm naam = waarde");
    const QString text = formula.section(u'=', 1).trimmed();
    const std::optional<Decimal> number = Decimal::parse(text);
    return Field{formula.section(u'=', 0, 0).trimmed(), number ? Value(*number) : Value(text)};
}

}  // namespace bx::report
