#include "platform/widgets/Popups.h"

#include "platform/Limits.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Layout.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QHeaderView>
#include <QScreen>

namespace bx {
namespace {

constexpr int MaxVisibleRows = 12;

class Popup : public QDialog {
public:
    Popup(QWidget* anchor, QWidget* content) : QDialog(anchor, Qt::Popup), anchor_(anchor) {
        setObjectName(content->objectName());
        setLayout(column({content}));
        layout()->setContentsMargins({});
        content->setFocus();
    }

    /// On that side of the anchor, or on the other where the screen ends.
    bool choose(QSize wanted, Side side = Side::Below) {
        const QRect screen = anchor_->screen()->availableGeometry();
        QRect place(anchor_->mapToGlobal(QPoint(0, anchor_->height())), wanted.boundedTo(screen.size()));
        const int above = anchor_->mapToGlobal(QPoint()).y() - 1;
        if (side == Side::Above && above - place.height() + 1 >= screen.top()) place.moveBottom(above);
        if (place.bottom() > screen.bottom()) place.moveBottom(above);
        place.moveRight(std::min(place.right(), screen.right()));
        place.moveTop(std::max(place.top(), screen.top()));
        setGeometry(place);
        return execDialog(*this) == Accepted;
    }

private:
    QWidget* anchor_;
};

/// With `answersNone`, Enter while no row is chosen closes the list; otherwise it leaves it open.
PickedRow pick(QWidget* anchor, const QString& name, const Columns& columns, const RowSet& rows, const Value& startKey,
               const QString& typed, Side side, bool answersNone) {
    auto* list = new Grid(name, columns);
    Popup popup(anchor, list);
    list->setRows(rows);
    list->setSortable();
    if (startKey.isNull() || !list->selectKey(columns.front().field, startKey)) list->setCurrentRow(0);
    if (!typed.isEmpty()) list->keyboardSearch(typed);
    QObject::connect(list, &Grid::rowClicked, &popup, &QDialog::accept);
    QObject::connect(list, &Grid::rowActivated, &popup, &QDialog::accept);
    bool noneChosen = false;
    onKey(list, [&](const QKeyEvent& key) {
        if (!answersNone || !isEnter(key) || list->current()) return false;
        noneChosen = true;
        popup.reject();
        return true;
    });

    const int height = list->horizontalHeader()->sizeHint().height() + 2 * list->frameWidth() +
                       std::clamp(rows.size(), 1, MaxVisibleRows) * list->verticalHeader()->defaultSectionSize();
    const int width = std::max(list->sizeHint().width(), anchor->width());
    if (!popup.choose({width, height}, side) || !list->current()) return {.noneChosen = noneChosen};
    return {.row = *list->current()};
}

}  // namespace

PickedRow pickRowOrNone(QWidget* anchor, const QString& name, const Columns& columns, const RowSet& rows,
                        const Value& startKey, const QString& typed, Side side) {
    return pick(anchor, name, columns, rows, startKey, typed, side, true);
}

std::optional<Row> pickRow(QWidget* anchor, const QString& name, const Columns& columns, const RowSet& rows,
                           const Value& startKey, const QString& typed, Side side) {
    return pick(anchor, name, columns, rows, startKey, typed, side, false).row;
}

std::optional<QDate> pickDate(QWidget* anchor, QDate start) {
    auto* calendar = named("MonthView1", new QCalendarWidget);
    Popup popup(anchor, calendar);
    calendar->setFirstDayOfWeek(Qt::Monday);
    // The years that a typed date may have.
    calendar->setDateRange({FirstYear, 1, 1}, {LastYear, 12, 31});
    calendar->setSelectedDate(start);
    QObject::connect(calendar, &QCalendarWidget::clicked, &popup, &QDialog::accept);
    QObject::connect(calendar, &QCalendarWidget::activated, &popup, &QDialog::accept);
    if (!popup.choose(calendar->sizeHint())) return std::nullopt;
    return calendar->selectedDate();
}

QToolButton* calendarButton(const QString& name, DateBox* box) {
    box->setCalendarPopup(false);
    QToolButton* control = iconButton(name, "calendar", "Kies de datum");
    onClick(control, box, [box] {
        const QDate shown = box->value();
        if (const auto date = pickDate(box, shown.isValid() ? shown : QDate::currentDate())) box->pick(*date);
    });
    return control;
}

}  // namespace bx
