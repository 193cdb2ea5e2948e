#pragma once

#include "platform/widgets/Kit.h"

#include <array>

namespace bx {

/// Asks for the current password and twice for a new one. The caller stores the result.
class FrmChangePass : public Form {
public:
    /// `stored` is the user's Passwordtxt.
    FrmChangePass(QWidget* parent, QString stored);

    /// The new Passwordtxt; nothing when cancelled.
    std::optional<QString> ask();

private:
    void OKButton_Click();

    const std::array<QLineEdit*, 3> TxtPass{selectingOnFocus(passwordBox("TxtPass_0")),
                                            selectingOnFocus(passwordBox("TxtPass_1")),
                                            selectingOnFocus(passwordBox("TxtPass_2"))};
    QString stored_;
};

}  // namespace bx
