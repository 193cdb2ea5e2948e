#pragma once

#include "platform/Database.h"
#include "platform/widgets/Kit.h"

namespace bx {

struct VatChoice {
    QString code;
    Decimal percentage;  ///< the code's own, unless the user typed another
};

/// Picks a current VAT code.
class dFrmBTW : public Form {
public:
    /// Starts on the first code with that percentage, or else on the default code.
    dFrmBTW(QWidget* parent, Database& db, std::optional<Decimal> percentage = {});

    /// Nothing when the window is closed without a choice.
    std::optional<VatChoice> ask();

protected:
    void Form_Activate() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPercentage();
    void OKButton_Click();

    PickList* DataCombo3 = new PickList("DataCombo3");
    NumberBox* TxtBTW = selectingOnClick(narrow(new NumberBox("TxtBTW"), 6));
    std::optional<VatChoice> choice_;
    bool listJustClosed_ = false;
};

}  // namespace bx
