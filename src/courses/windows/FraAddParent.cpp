#include "courses/windows/FraAddParent.h"

namespace bx {

FraAddParent::FraAddParent(QWidget* anchor, const RowSet& cards) : Form("FraAddParent", {}, anchor) {
    setWindowFlags(Qt::Popup);
    setLayout(column({grow(DataList1), OptFormeel}));
    layout()->setContentsMargins(4, 4, 4, 4);
    setGeometry({anchor->mapToGlobal(QPoint(0, anchor->height())), QSize(std::max(anchor->width(), 300), 200)});
    DataList1->setRows(cards);
    DataList1->setCurrentRow(0);
    DataList1->setFocus();
    on(DataList1, &Grid::rowClicked, this, [this] { accept(); });
    on(DataList1, &Grid::rowActivated, this, [this] { accept(); });
}

std::optional<FraAddParent::Choice> FraAddParent::ask() {
    if (exec() != Accepted || !DataList1->current()) return std::nullopt;
    return Choice{(*DataList1->current())["adresnummer"].toInt(),
                  OptFormeel->value() ? Formality::Formal : Formality::Informal};
}

bool FraAddParent::Form_KeyDown(const QKeyEvent& key) {
    return key.key() == Qt::Key_Escape && unload();
}

}  // namespace bx
