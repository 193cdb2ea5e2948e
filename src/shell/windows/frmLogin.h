#pragma once

#include "core/Context.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The login window and lock screen. Accepted lets the user in; rejected ends the program.
class frmLogin : public Form {
public:
    enum class Mode { First, Lock };

    frmLogin(Context& context, Mode mode);

protected:
    void Form_Activate() override;
    bool Form_QueryUnload(CloseReason reason) override;

private:
    void CmdOk_Click();
    bool isPasswordRight();
    bool mayEndProgram();

    Context& context_;
    Mode mode_;
    PickList* DataCombo1 = new PickList("DataCombo1");
    QLineEdit* txtPassword = passwordBox("txtPassword");
};

}  // namespace bx
