#pragma once

#include "platform/widgets/Form.h"

namespace bx::backup {

/// Goes by itself after two seconds, or at a key or a click.
class frmSplash : public Form {
public:
    explicit frmSplash(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent*) override { accept(); }
    void mousePressEvent(QMouseEvent*) override { accept(); }
};

}  // namespace bx::backup
