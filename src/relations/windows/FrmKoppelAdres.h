#pragma once

#include "core/Desktop.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The panel with the links from and to the current relation.
class FrmKoppelAdres : public Panel {
public:
    explicit FrmKoppelAdres(Desktop& desktop);

    void refresh() override;

private:
    void goToLinkedCard();
    void removeLink();
    void newLink();

    Grid* MSHFlexGrid1 = new Grid("MSHFlexGrid1", {{"Naam", "Naam", 205}});
};

}  // namespace bx
