#pragma once

#include <QRect>

namespace bx {

/// Numbered as their menu items and toolbar buttons are.
enum class PanelKind { Invoices = 5, Appointments = 6, Links = 7, Projects = 8 };

/// The room around and between the windows of the desktop.
inline constexpr int DesktopMargin = 10;

/// The least width, and half of the room beyond it.
int PanelWidth(int desktopWidth, int left);
/// Where a panel belongs: the links beside the card, the others below.
QRect panelPlace(PanelKind kind, QSize desktop, QSize card);

}  // namespace bx
