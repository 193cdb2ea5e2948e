#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace bx {

/// A menu, an item, or (without a name) a separator.
struct MenuEntry {
    QString name;
    QString caption;
    QString shortcut;
    bool hidden = false;
    std::vector<MenuEntry> entries;
};

struct ToolbarButton {
    QString command;
    QString picture;
    QString toolTip;
    std::optional<quint32> backColor;  ///< blue, green, red
};

std::vector<MenuEntry> menuTree();
/// By their number in CmdToolbar.
std::vector<ToolbarButton> toolbarButtons();

}  // namespace bx
