#include "platform/widgets/Grid.h"

#include "platform/Text.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ScrollRoom.h"

#include <QHeaderView>
#include <QMetaMethod>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace bx {
namespace {

/// What a heading can come out wider than its column at a fractional scale.
constexpr int RoundingSlack = 2;
/// What a column that yields keeps where even its heading would not leave the others room: a few letters of its texts.
constexpr int YieldingLetters = 3;

Qt::Alignment alignmentOf(const Column& column) {
    const bool right = column.right || column.format != NumberFormat::Plain;
    return Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft);
}

/// Keeps a right-aligned text from running into the next column.
QString padded(const QString& text, const Column& column) {
    return alignmentOf(column).testFlag(Qt::AlignRight) ? text + QChar(QChar::Nbsp) + QChar(QChar::Nbsp) : text;
}

/// What a cell's text needs room for. Blanks show nothing, so a column of them gives way as an empty one does.
QString forMeasuring(QString text) {
    return std::ranges::all_of(text, [](QChar character) { return character.isSpace(); }) ? QString() : text;
}

/// The width of a text as the sum of the advances of its characters, in 64ths of a pixel: without kerning, but cheap
/// enough for every row of a long list. Blanks are nothing, as forMeasuring() has it.
class Advances {
public:
    explicit Advances(const QFont& font) : metrics_(font) { known_.fill(-1); }

    int of(const QString& text) {
        int width = 0;
        bool blank = true;
        for (const QChar character : text) {
            blank = blank && character.isSpace();
            width += of(character);
        }
        return blank ? 0 : width;
    }

private:
    int of(QChar character) {
        if (character.unicode() >= known_.size()) return qRound(64 * metrics_.horizontalAdvance(character));
        int& advance = known_[character.unicode()];
        if (advance < 0) advance = qRound(64 * metrics_.horizontalAdvance(character));
        return advance;
    }

    QFontMetricsF metrics_;
    std::array<int, 0x250> known_{};  // Latin, as far as names go
};

/// The keys that choose the first row of a list in which none is chosen yet, as they would go on from a chosen one.
bool startsList(int key) {
    return key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp ||
           key == Qt::Key_Space;
}

template <typename Rooms, typename Width>
int total(const Rooms& rooms, Width width) {
    return std::accumulate(rooms.begin(), rooms.end(), 0, [&](int sum, const auto& room) { return sum + width(room); });
}

}  // namespace

class Grid::Model : public QAbstractTableModel {
public:
    explicit Model(Grid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows.size(); }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(columns.size()); }

    QString text(const Row& row, int column) const {
        const Column& shown = columns.at(column);
        if (shown.text) return shown.text(row);
        const int field = fieldAt.at(column);
        return displayText(field >= 0 ? row[field] : row[shown.field], shown.format);
    }

    /// A cell that cannot be worked out says so itself: painting is no place for a message box.
    QString textOrError(const Row& row, int column) const {
        try {
            return text(row, column);
        } catch (const std::exception& error) {
            return QString::fromUtf8(error.what());
        }
    }

    /// On one line, and kept from the next column.
    QString shown(const Row& row, int column) const {
        return padded(withLf(textOrError(row, column)).replace(u'\n', u' '), columns[column]);
    }

    QVariant data(const QModelIndex& cell, int role) const override {
        try {
            return cellData(cell, role);
        } catch (const std::exception& error) {
            return role == Qt::DisplayRole ? QVariant(QString::fromUtf8(error.what())) : QVariant();
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Vertical || section >= columnCount()) return {};
        if (role == Qt::TextAlignmentRole) return alignmentOf(columns[section]).toInt();
        if (role == Qt::ToolTipRole) {
            return columns[section].yields && grid_->isHeadingCut(section) ? QVariant(columns[section].caption)
                                                                           : QVariant();
        }
        return role == Qt::DisplayRole ? QVariant(padded(columns[section].caption, columns[section])) : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& cell) const override {
        return QAbstractTableModel::flags(cell) | (hasBox(cell) ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
    }

    bool setData(const QModelIndex& cell, const QVariant& state, int) override {
        grid_->setTicked(cell.row(), state.toInt() == Qt::Checked);
        grid_->tickClicked_ = true;
        emit grid_->ticksChanged();
        return true;
    }

    void reset(const std::function<void()>& change) {
        beginResetModel();
        const auto finish = qScopeGuard([this] { endResetModel(); });
        change();
        findFields();
        applySort();
    }

    void rowChanged(int position) { emit dataChanged(index(position, 0), index(position, columnCount() - 1)); }

    Columns columns;
    RowSet rows;
    std::vector<int> fieldAt;  // by column, its field in the rows, or -1: found once, for measuring reads every cell
    std::vector<int> order;    // from shown position to index in rows
    std::vector<bool> ticks;   // by index in rows
    std::function<QColor(const Row&, int)> colorOf;
    bool checkBoxes = false;
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    SortBy sortBy = SortBy::Value;

private:
    bool hasBox(const QModelIndex& cell) const { return checkBoxes && cell.column() == 0; }

    /// An unknown field is left to the row, which says so.
    void findFields() {
        const QStringList names = rows.columns();
        fieldAt.assign(columns.size(), -1);
        for (size_t column = 0; column < columns.size(); ++column) {
            const auto known = std::ranges::find_if(names, [&](const QString& name) {
                return name.compare(columns[column].field, Qt::CaseInsensitive) == 0;
            });
            if (known != names.end()) fieldAt[column] = static_cast<int>(known - names.begin());
        }
    }

    QVariant cellData(const QModelIndex& cell, int role) const {
        const int source = order.at(cell.row());
        switch (role) {
            case Qt::DisplayRole: return shown(rows[source], cell.column());
            case Qt::TextAlignmentRole: return alignmentOf(columns[cell.column()]).toInt();
            case Qt::ToolTipRole:
                return columns[cell.column()].yields && grid_->isCut(cell.row(), cell.column())
                           ? QVariant(withLf(textOrError(rows[source], cell.column())))
                           : QVariant();
            case Qt::DecorationRole: {
                const auto& iconOf = columns[cell.column()].icon;
                return iconOf ? QVariant(iconOf(rows[source])) : QVariant();
            }
            case Qt::FontRole: {
                if (!columns[cell.column()].bold) return {};
                QFont font = grid_->font();
                font.setBold(true);
                return font;
            }
            case Qt::CheckStateRole:
                return hasBox(cell) ? QVariant(ticks[source] ? Qt::Checked : Qt::Unchecked) : QVariant();
            case Qt::BackgroundRole:
            case Qt::ForegroundRole: {
                const QColor color = colorOf ? colorOf(rows[source], cell.column()) : QColor();
                if (!color.isValid()) return {};
                return role == Qt::BackgroundRole ? color : inkOn(color);
            }
            default: return {};
        }
    }

    void applySort() {
        if (sortColumn < 0 || sortColumn >= columnCount()) return;
        const QString& field = columns[sortColumn].field;
        Values keys;
        keys.reserve(rows.size());
        for (const Row& row : rows) {
            keys.push_back(sortBy == SortBy::Text || field.isEmpty() ? Value(text(row, sortColumn)) : row[field]);
        }
        const int direction = sortOrder == Qt::AscendingOrder ? 1 : -1;
        std::ranges::stable_sort(order, [&](int a, int b) { return direction * compareValues(keys[a], keys[b]) < 0; });
    }

    Grid* grid_;
};

Grid::Grid(const QString& name, Columns columns)
    : model_(new Model(this)), keepsRowBesideRows_(name.startsWith("MSHFlexGrid")) {
    setObjectName(name);
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(8);
    setColumns(std::move(columns));

    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& cell) { emit rowActivated(cell.row()); });
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& cell) {
        if (!tickClicked_) emit rowClicked(cell.row());
    });
}

void Grid::setColumns(Columns columns) {
    const QScopedValueRollback fromCode(filling_, true);
    model_->reset([&] {
        model_->columns = std::move(columns);
        model_->sortColumn = -1;
    });
    horizontalHeader()->setSortIndicatorShown(false);
    for (int index = 0; index < model_->columnCount(); ++index)
        setColumnHidden(index, model_->columns[index].width == 0);
    measureRows();
    fitColumns();
    updateHint();
}

QString Grid::shownText(int position, int column) const {
    return model_->data(model_->index(position, column), Qt::DisplayRole).toString();
}

QFont Grid::fontOf(int column) const {
    QFont font = this->font();
    font.setBold(columns()[column].bold);
    return font;
}

int Grid::cellPadding(int column) const {
    int width = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    if (columns()[column].icon) {
        width += iconSize().isValid() ? iconSize().width() : style()->pixelMetric(QStyle::PM_SmallIconSize);
    }
    if (column == 0 && hasCheckBoxes()) width += style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
    return width;
}

int Grid::cellWidth(int position, int column) const {
    return QFontMetrics(fontOf(column)).horizontalAdvance(forMeasuring(shownText(position, column))) +
           cellPadding(column);
}

void Grid::measureRows() {
    // Every row counts, wherever it stands. Measuring each text as it is shown takes longer than the user may wait on a
    // long list, so the texts are ranked by the advances of their characters, and only the widest few are measured.
    constexpr size_t Candidates = 16;
    textWidths_.assign(model_->columnCount(), 0);
    std::vector<std::pair<int, int>> widest;  // by index in the rows; a heap with the narrowest on top
    const auto wider = [](const auto& one, const auto& other) { return one.first > other.first; };
    for (int column = 0; column < model_->columnCount() && rowCount() > 0; ++column) {
        if (isColumnHidden(column)) continue;
        const QFont font = fontOf(column);
        const QFontMetrics metrics(font);
        Advances advances(font);
        widest.clear();
        for (int index = 0; index < rowCount(); ++index) {
            const int width = advances.of(model_->textOrError(model_->rows[index], column));
            if (widest.size() == Candidates) {
                if (width <= widest.front().first) continue;
                std::ranges::pop_heap(widest, wider);
                widest.back() = {width, index};
            } else {
                widest.emplace_back(width, index);
            }
            std::ranges::push_heap(widest, wider);
        }
        int width = 0;
        for (const auto& [estimate, index] : widest) {
            width =
                std::max(width, metrics.horizontalAdvance(forMeasuring(model_->shown(model_->rows[index], column))));
        }
        textWidths_[column] = width + cellPadding(column);
    }
}

struct Grid::Room {
    int column;
    int given;    ///< as designed, or as wide as the heading
    int need;     ///< for the heading and the longest text, up to the width of the screen
    int heading;  ///< as far as a column that yields gives its room first

    int width() const { return std::max(given, need); }
};

std::vector<Grid::Room> Grid::rooms() const {
    std::vector<Room> rooms;
    // A text wider than the screen is cut where the screen ends: a column could not be seen whole anyway.
    const int widest = roomFor(*window()).width() - chrome();
    for (int column = 0; column < model_->columnCount(); ++column) {
        if (isColumnHidden(column)) continue;
        const int heading = horizontalHeader()->sectionSizeHint(column);
        const int text = column < static_cast<int>(textWidths_.size()) ? textWidths_[column] : 0;
        rooms.push_back(
            {column, std::max(columns()[column].width, heading), std::max(std::min(text, widest), heading), heading});
    }
    return rooms;
}

void Grid::fitColumns() {
    const std::vector<Room> rooms = this->rooms();
    if (rooms.empty()) return;
    // No column is narrower than designed, nor than its texts need, but for one that yields to the others: a list with
    // less room scrolls sideways. The spare room goes to the stretching columns.
    std::vector<int> widths;
    std::vector<size_t> stretching;
    for (size_t index = 0; index < rooms.size(); ++index) {
        widths.push_back(rooms[index].width());
        if (columns()[rooms[index].column].stretch) stretching.push_back(index);
    }
    if (stretching.empty()) stretching = {rooms.size() - 1};
    const int spare = viewport()->width() - total(rooms, std::mem_fn(&Room::width));
    const int shares = static_cast<int>(stretching.size());
    for (size_t share = 0; spare > 0 && share < stretching.size(); ++share)
        widths[stretching[share]] += spare / shares + (share == 0 ? spare % shares : 0);
    // A pixel or two short, as a heading can make it at a fractional scale, is taken from what a stretching column
    // does not need for its texts rather than bring a scroll bar.
    const int unneeded = std::accumulate(stretching.begin(), stretching.end(), 0, [&](int sum, size_t index) {
        return sum + widths[index] - rooms[index].need;
    });
    if (int missing = -spare; missing > 0 && missing <= std::min(unneeded, RoundingSlack)) {
        for (const size_t index : stretching) {
            const int taken = std::min(missing, widths[index] - rooms[index].need);
            widths[index] -= taken;
            missing -= taken;
        }
    }
    yieldRoom(rooms, widths);
    for (size_t index = 0; index < rooms.size(); ++index) setColumnWidth(rooms[index].column, widths[index]);
}

void Grid::yieldRoom(const std::vector<Room>& rooms, std::vector<int>& widths) const {
    int missing = std::accumulate(widths.begin(), widths.end(), 0) - viewport()->width();
    std::vector<size_t> yielding;
    for (size_t index = 0; index < rooms.size(); ++index) {
        if (columns()[rooms[index].column].yields) yielding.push_back(index);
    }
    const auto letters = [&](size_t index) {
        const int column = rooms[index].column;
        return cellPadding(column) + YieldingLetters * QFontMetrics(fontOf(column)).averageCharWidth();
    };
    // First the room that no text needs; then as far as the headings; and where the others need more still, as the
    // rest of the width of a narrow list, as far as a few letters. The widest gives first, so that a long text is cut
    // before a short one. A column that does not take the rest of the width keeps its designed width: it gives only
    // what its long texts need beyond it.
    const auto keeping = [&](size_t index, int least) {
        return columns()[rooms[index].column].stretch ? least : std::max(least, rooms[index].given);
    };
    const std::array<std::function<int(size_t)>, 3> leasts{
        [&](size_t index) { return keeping(index, rooms[index].need); },
        [&](size_t index) { return keeping(index, rooms[index].heading); },
        [&](size_t index) { return keeping(index, std::min(rooms[index].heading, letters(index))); }};
    for (const auto& least : leasts) {
        while (missing > 0) {
            std::optional<size_t> widest;
            int next = 0;  // the width of the widest but one, down to which the widest gives at most
            for (const size_t index : yielding) {
                if (widths[index] <= least(index)) continue;
                if (!widest || widths[index] > widths[*widest]) {
                    if (widest) next = std::max(next, widths[*widest]);
                    widest = index;
                } else {
                    next = std::max(next, widths[index]);
                }
            }
            if (!widest) break;
            const int taken = std::clamp(widths[*widest] - std::max(least(*widest), next), 1, missing);
            widths[*widest] -= taken;
            missing -= taken;
        }
    }
}

bool Grid::isCut(int position, int column) const {
    return cellWidth(position, column) > columnWidth(column);
}

bool Grid::isHeadingCut(int column) const {
    return horizontalHeader()->sectionSizeHint(column) > columnWidth(column);
}

const Columns& Grid::columns() const {
    return model_->columns;
}

void Grid::setRows(RowSet rows) {
    const QScopedValueRollback fromCode(filling_, true);
    userChose_ = false;
    model_->reset([&] {
        model_->rows = std::move(rows);
        model_->ticks.assign(rowCount(), false);
        model_->order.resize(rowCount());
        std::iota(model_->order.begin(), model_->order.end(), 0);
    });
    measureRows();
    fitColumns();
    updateHint();
}

int Grid::rowCount() const {
    return model_->rows.size();
}

const Row& Grid::rowAt(int position) const {
    return model_->rows[model_->order.at(position)];
}

QString Grid::textAt(int position, int column) const {
    return model_->text(rowAt(position), column);
}

void Grid::setField(int position, const QString& field, const Value& value) {
    model_->rows[model_->order.at(position)].set(field, value);
    model_->rowChanged(position);
    bool wider = false;
    for (int column = 0; column < static_cast<int>(textWidths_.size()); ++column) {
        if (isColumnHidden(column)) continue;
        const int width = cellWidth(position, column);
        wider = wider || width > textWidths_[column];
        textWidths_[column] = std::max(textWidths_[column], width);
    }
    if (!wider) return;
    fitColumns();
    updateHint();
}

int Grid::currentRow() const {
    const QItemSelection selection = selectionModel()->selection();
    return selection.isEmpty() ? -1 : selection.first().top();
}

const Row* Grid::current() const {
    return currentRow() < 0 ? nullptr : &rowAt(currentRow());
}

int Grid::rowToActOn() const {
    if (currentRow() >= 0) return currentRow();
    return userChose_ || rowCount() == 0 ? -1 : 0;
}

void Grid::setCurrentRow(int position) {
    const QScopedValueRollback fromCode(filling_, true);
    const QModelIndex cell = model_->index(position, std::max(horizontalHeader()->logicalIndexAt(0), 0));
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (cell.isValid()) scrollTo(cell);
}

bool Grid::selectKey(const QString& field, const Value& key) {
    for (int position = 0; position < rowCount(); ++position) {
        if (sameKey(rowAt(position)[field], key)) {
            setCurrentRow(position);
            return true;
        }
    }
    return false;
}

int Grid::findPrefix(const QString& prefix, int from) const {
    for (int position = std::max(from, 0); position < rowCount(); ++position) {
        if (beginsWithTyped(textAt(position, std::max(sortColumn(), 0)), prefix)) return position;
    }
    return -1;
}

void Grid::keyboardSearch(const QString& typed) {
    // The space bar searches only in the middle of a text; on its own it is the list's.
    if (!startsPrintable(typed) || (typed == u" " && !typed_.isTyping())) return;
    // Text that no row begins with chooses none, rather than leave the row of its beginning for Enter to take.
    const int position = findPrefix(typed_.add(typed));
    if (position == currentRow()) return;
    setCurrentRow(position);
    emit currentRowChanged(position);
}

void Grid::setSortable(SortBy by, bool reversible) {
    model_->sortBy = by;
    horizontalHeader()->setSectionsClickable(true);
    on(horizontalHeader(), &QHeaderView::sectionClicked, this, [this, reversible](int column) {
        const bool reverse = reversible && column == sortColumn() && model_->sortOrder == Qt::AscendingOrder;
        sortOn(column, reverse ? Qt::DescendingOrder : Qt::AscendingOrder);
        emit sorted();
    });
}

void Grid::sortOn(int column, Qt::SortOrder order) {
    const QScopedValueRollback fromCode(filling_, true);
    const int selected = currentRow() < 0 ? -1 : model_->order[currentRow()];
    model_->reset([&] {
        model_->sortColumn = column;
        model_->sortOrder = order;
    });
    horizontalHeader()->setSortIndicator(column, order);
    horizontalHeader()->setSortIndicatorShown(horizontalHeader()->sectionsClickable());
    // The headings now have the arrow to make room for.
    fitColumns();
    updateHint();
    setCurrentRow(static_cast<int>(std::ranges::find(model_->order, selected) - model_->order.begin()));
}

int Grid::sortColumn() const {
    return model_->sortColumn;
}

Qt::SortOrder Grid::sortOrder() const {
    return model_->sortOrder;
}

void Grid::setCheckBoxes(bool shown) {
    model_->checkBoxes = shown;
    viewport()->update();
}

bool Grid::hasCheckBoxes() const {
    return model_->checkBoxes;
}

bool Grid::isTicked(int position) const {
    return model_->ticks[model_->order.at(position)];
}

void Grid::setTicked(int position, bool ticked) {
    model_->ticks[model_->order.at(position)] = ticked;
    model_->rowChanged(position);
}

RowSet Grid::tickedRows() const {
    RowSet ticked(model_->rows.columns());
    for (int position = 0; position < rowCount(); ++position) {
        if (isTicked(position)) ticked.append(rowAt(position));
    }
    return ticked;
}

void Grid::setBackColors(std::function<QColor(const Row&, int)> colorOf) {
    model_->colorOf = std::move(colorOf);
    viewport()->update();
}

void Grid::updateHint() {
    // Only a change of what the list asks for relays its window: the next card's rows mostly ask for the same.
    if (wantedSize() != hinted_) updateGeometry();
}

QSize Grid::sizeHint() const {
    hinted_ = wantedSize();
    return hinted_;
}

int Grid::chrome() const {
    return 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

QSize Grid::wantedSize() const {
    const int height = 7 * verticalHeader()->defaultSectionSize();
    // A list on a page that is not shown, such as another tab, does not widen its window.
    if (!isWindow() && !isVisibleTo(window())) return {chrome(), height};
    // A heading wider than its designed column takes its own width, not that of the columns beside it.
    const int width = total(rooms(), std::mem_fn(&Room::width));
    return {chrome() + std::min(width, roomFor(*window()).width() - chrome()), height};
}

void Grid::forgetUnchosenCursor() {
    if (!selectionModel()->hasSelection() && currentIndex().isValid()) selectionModel()->clearCurrentIndex();
}

void Grid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    // As when a click beside the rows, or Ctrl and a click, takes the chosen row away.
    forgetUnchosenCursor();
    if (filling_) return;
    userChose_ = true;
    emit currentRowChanged(currentRow());
}

QItemSelectionModel::SelectionFlags Grid::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QTableView::selectionCommand(index, event);
    // Ctrl with a click or the space bar, or a drag beside the rows, would take the one selected row away.
    const bool takesRowAway = !index.isValid() || command.testFlag(QItemSelectionModel::Deselect);
    return keepsRowBesideRows_ && takesRowAway ? QItemSelectionModel::NoUpdate : command;
}

void Grid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // The view puts its cursor on the first row as the keyboard comes by any way but a click, which would frame a row
    // that is not chosen, while the first Down chooses the first row.
    forgetUnchosenCursor();
}

void Grid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // Keys typed after a message, or back from another control, begin a new search.
    typed_.clear();
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const int position = currentRow();
    const int key = event->key();
    if (isEnter(*event)) {
        if (position < 0 || !isSignalConnected(QMetaMethod::fromSignal(&Grid::rowActivated))) return event->ignore();
        emit rowActivated(position);
    } else if (key == Qt::Key_Space && typed_.isTyping() &&
               (!hasCheckBoxes() || position < 0 || findPrefix(typed_.text() + u' ') >= 0)) {
        // A blank in the middle of what is being typed goes on with it, also where no row begins so yet.
        keyboardSearch(event->text());
    } else if (rowCount() > 0 && (key == Qt::Key_Home || key == Qt::Key_End || (position < 0 && startsList(key)))) {
        // Before any row is chosen, the keys that go through the list start at its first row; the space bar of a
        // checked list ticks it too, so that Down goes on to the second.
        setCurrentRow(key == Qt::Key_End ? rowCount() - 1 : 0);
        userChose_ = true;
        if (currentRow() != position) emit currentRowChanged(currentRow());
        if (key == Qt::Key_Space && hasCheckBoxes()) toggleTick(currentRow());
    } else if (key == Qt::Key_Space && hasCheckBoxes() && position >= 0) {
        toggleTick(position);
    } else {
        QTableView::keyPressEvent(event);
        // Typing chooses from code, and may also take the chosen row away.
        userChose_ = userChose_ || currentRow() != position;
    }
}

void Grid::toggleTick(int position) {
    setTicked(position, !isTicked(position));
    emit ticksChanged();
}

void Grid::mousePressEvent(QMouseEvent* event) {
    if (keepsRowBesideRows_ && !indexAt(event->position().toPoint()).isValid()) return event->accept();
    QTableView::mousePressEvent(event);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    tickClicked_ = false;
    const bool besideRows = !indexAt(event->pos()).isValid();
    QTableView::mouseReleaseEvent(event);
    if (besideRows && event->button() == Qt::LeftButton) emit blankClicked();
}

void Grid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    updateHint();
}

void Grid::hideEvent(QHideEvent* event) {
    QTableView::hideEvent(event);
    updateHint();
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitColumns();
}

}  // namespace bx
