#pragma once

#include "core/Context.h"
#include "platform/widgets/Kit.h"

namespace bx {

class frmAbout : public Form {
public:
    frmAbout(Context& context, QWidget* parent);
};

}  // namespace bx
