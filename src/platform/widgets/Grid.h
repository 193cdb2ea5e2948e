#pragma once

#include "platform/Locale.h"
#include "platform/RowSet.h"
#include "platform/widgets/TypeAhead.h"

#include <QFontMetrics>
#include <QTableView>

#include <functional>

namespace bx {

struct Column {
    QString field;
    QString caption;
    int width = 100;                            ///< pixels, the least it has, and more where its texts need it; 0 hides
    NumberFormat format = NumberFormat::Plain;  ///< any other format also aligns right
    bool right = false;
    bool stretch = false;                     ///< takes the spare width; without any, the last column does
    std::function<QString(const Row&)> text;  ///< replaces the field's own text
    bool bold = false;
    std::function<QIcon(const Row&)> icon;  ///< stands before the text
    /// Gives its room back first where the other columns need it: what its texts do not need, then as far as its
    /// heading, and in a list too narrow even for that as far as a few letters; of several, the widest first. Its
    /// texts, and then its heading, are cut at its edge, each whole in its tool tip. So a list as wide as designed
    /// shows the others whole without scrolling. One that does not stretch keeps its designed width, and gives only
    /// what its long texts need beyond it.
    bool yields = false;
};
using Columns = std::vector<Column>;

/// A read-only list over a row set, one row selected at a time. Positions count the rows as they are shown, from 0.
/// Its signals report what the user does, never what code does. Typing selects by the first letters, and selects
/// nothing where no row begins so.
///
/// The selected row is the current one, and the only one with the focus frame: a list in which no row is chosen yet
/// frames none. Down, Up, the page keys, Home and the space bar then choose the first row (which the space bar of a
/// checked list also ticks), End the last.
///
/// A grid of cells, named `MSHFlexGrid…`, keeps its selected row whatever the user clicks, as such a grid does: a
/// click beside the rows and Ctrl with a click or the space bar leave it as it is. A list view or list box, any other
/// name, lets them take the selected row away.
class Grid : public QTableView {
    Q_OBJECT

public:
    enum class SortBy { Value, Text };

    explicit Grid(const QString& name, Columns columns = {});

    void setColumns(Columns columns);
    const Columns& columns() const;
    /// Keeps the sort order, and selects and ticks nothing.
    void setRows(RowSet rows);
    int rowCount() const;
    const Row& rowAt(int position) const;
    QString textAt(int position, int column) const;
    void setField(int position, const QString& field, const Value& value);

    /// -1 when no row is selected.
    int currentRow() const;
    /// The selected row, or null. It lives until the rows are replaced.
    const Row* current() const;
    /// The row that a button for the chosen row acts on: the selected one, or else the first while the user has chosen
    /// none since the rows were set. -1 once the user has taken the chosen row away, and in an empty list.
    int rowToActOn() const;
    /// Scrolls it into view; a position outside the list selects nothing.
    void setCurrentRow(int position);
    /// Selects the first row with that key; false, and no change, when there is none.
    bool selectKey(const QString& field, const Value& key);
    /// The first row from `from` on whose text in the sort column, or else the first column, begins so, as
    /// beginsWithTyped() has it; -1 when there is none.
    int findPrefix(const QString& prefix, int from = 0) const;

    /// Lets a click on a heading sort, and a second click reverse the order when `reversible`.
    void setSortable(SortBy by = SortBy::Value, bool reversible = true);
    /// Stable.
    void sortOn(int column, Qt::SortOrder order = Qt::AscendingOrder);
    /// -1 while the rows are in the order they were given.
    int sortColumn() const;
    Qt::SortOrder sortOrder() const;

    /// Every row has a tick, also while no check boxes are shown.
    void setCheckBoxes(bool shown);
    bool hasCheckBoxes() const;
    bool isTicked(int position) const;
    void setTicked(int position, bool ticked);
    RowSet tickedRows() const;

    /// The colour of a cell; invalid for the normal one.
    void setBackColors(std::function<QColor(const Row&, int column)> colorOf);

    /// Chooses the first row that begins with what the user has typed, and none when no row does.
    void keyboardSearch(const QString& typed) override;
    /// As wide as its columns, as far as the screen has room. A list that its window does not show asks for no width.
    QSize sizeHint() const override;

signals:
    /// Not for a click on the check box.
    void rowClicked(int position);
    /// A double click, or Enter. While nobody listens, Enter goes to the window.
    void rowActivated(int position);
    void currentRowChanged(int position);
    /// A click beside the rows.
    void blankClicked();
    void ticksChanged();
    void sorted();

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;
    struct Room;
    /// What each shown column is given and needs.
    std::vector<Room> rooms() const;
    /// Gives each column its designed width, or the room its texts need where that is more.
    void fitColumns();
    /// Narrows the columns that yield by what the columns are wider than the list.
    void yieldRoom(const std::vector<Room>& rooms, std::vector<int>& widths) const;
    /// Whether a cell shows less than its whole text.
    bool isCut(int position, int column) const;
    /// Whether a heading shows less than its whole caption.
    bool isHeadingCut(int column) const;
    /// Finds the widest text of each shown column, over all rows.
    void measureRows();
    QString shownText(int position, int column) const;
    QFont fontOf(int column) const;
    /// What a cell needs besides its text: margins, an icon, a check box.
    int cellPadding(int column) const;
    int cellWidth(int position, int column) const;
    /// Tells the layout when the size that the list asks for has changed.
    void updateHint();
    QSize wantedSize() const;
    /// The frame and the vertical scroll bar.
    int chrome() const;
    /// Takes the view's cursor off the rows while none is chosen.
    void forgetUnchosenCursor();
    void toggleTick(int position);

    Model* model_;
    TypeAhead typed_;
    std::vector<int> textWidths_;  ///< by column, of the widest text
    mutable QSize hinted_;         ///< what sizeHint() last gave the layout
    bool filling_ = false;
    bool tickClicked_ = false;
    bool userChose_ = false;         ///< since the rows were set: chosen a row, or taken it away
    const bool keepsRowBesideRows_;  ///< a grid of cells, by its name
};

}  // namespace bx
