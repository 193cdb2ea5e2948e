#pragma once

#include "core/Desktop.h"

namespace bx {

/// Compacts the databases. A failure is always told; success and refusal only with `showMessages`.
void CompactDatabases(Context& context, QWidget* parent, bool showMessages);

class FrmCompacting : public Form {
public:
    explicit FrmCompacting(Desktop& desktop);

protected:
    void Form_Unload() override { desktop_.returnToDesktop(); }

private:
    Desktop& desktop_;
};

}  // namespace bx
