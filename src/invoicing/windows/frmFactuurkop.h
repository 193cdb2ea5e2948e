#pragma once

#include "core/Desktop.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The panel with the invoices, declarations and quotes of the current relation.
class frmFactuurkop : public Panel {
public:
    explicit frmFactuurkop(Desktop& desktop);

    void refresh() override;

private:
    void Option2_Click();
    void CmdSelect_Click();
    void CmdDelete_Click();

    Grid* MSHFlexGrid1 = new Grid("MSHFlexGrid1");
    QRadioButton* showAll_ = option("Option2_1", "Alles");
};

}  // namespace bx
