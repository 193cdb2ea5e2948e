#include "platform/widgets/NavigationBar.h"

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Layout.h"

namespace bx {

int positionAfter(Move move, int position, int count) {
    if (count == 0) return -1;
    if (move == Move::First) return 0;
    if (move == Move::Last) return count - 1;
    return std::clamp(position + (move == Move::Next ? 1 : -1), 0, count - 1);
}

NavigationBar::NavigationBar(const QStringList& names, const QStringList& toolTips) : lblStatus(label("lblStatus")) {
    const auto mover = [&](Move move, const char* picture) {
        const int index = static_cast<int>(move);
        QToolButton* control = iconButton(names.at(index), picture, toolTips.at(index));
        onClick(control, this, [this, move] { emit moved(move); });
        return control;
    };
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setMinimumWidth(fontMetrics().horizontalAdvance("Kaart: 0000 van 0000"));
    lblStatus->setMargin(2);
    setLayout(row({mover(Move::First, "first"), mover(Move::Previous, "previous"), lblStatus, mover(Move::Next, "next"),
                   mover(Move::Last, "last")}));
    layout()->setContentsMargins({});
    layout()->setSpacing(2);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

NavigationBar::NavigationBar(const QString& array)
    : NavigationBar({element(array, 0), element(array, 1), element(array, 2), element(array, 3)},
                    {"Eerste", "Vorige", "Volgende", "Laatste"}) {}

}  // namespace bx
