#pragma once

#include "core/Desktop.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The list of all purchases, as they were when it was opened.
class frmInkoopKop : public Form {
public:
    explicit frmInkoopKop(Desktop& desktop);

private:
    void CmdSelect_Click();

    Desktop& desktop_;
    Grid* MSHFlexGrid1 = new Grid("MSHFlexGrid1");
};

}  // namespace bx
