#pragma once

#include "platform/widgets/Form.h"

namespace bx::backup {

class frmAbout : public Form {
public:
    explicit frmAbout(QWidget* parent);
};

}  // namespace bx::backup
