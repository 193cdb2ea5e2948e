#include "shell/windows/PanelLayout.h"

#include <algorithm>

namespace bx {
namespace {

constexpr int MinWidth = 256;
constexpr int MinHeight = 150;
constexpr int HeightWhenCramped = 233;  // the desktop scrolls then

}  // namespace

int PanelWidth(int desktopWidth, int left) {
    return MinWidth + std::max(desktopWidth - left - DesktopMargin - MinWidth, 0) / 2;
}

QRect panelPlace(PanelKind kind, QSize desktop, QSize card) {
    const int right = card.width() + 2 * DesktopMargin;
    const int below = card.height() + 2 * DesktopMargin;
    const int room = desktop.height() - below - DesktopMargin;
    const int height = room < MinHeight ? HeightWhenCramped : room;
    switch (kind) {
        case PanelKind::Links: return {right, DesktopMargin, PanelWidth(desktop.width(), right), card.height()};
        case PanelKind::Projects: return {right, below, PanelWidth(desktop.width(), right), height};
        default: return {DesktopMargin, below, card.width(), height};
    }
}

}  // namespace bx
