#pragma once

#include "appointments/rules/Appointments.h"
#include "core/Desktop.h"
#include "platform/widgets/Kit.h"
#include "platform/widgets/OptionPair.h"

namespace bx {

/// The panel with the appointments of the current relation.
class FrmAfspraakKop : public Panel {
public:
    explicit FrmAfspraakKop(Desktop& desktop);

    void refresh() override;

private:
    QLayout* buttonsLayout();
    std::optional<AppointmentNr> selected() const;
    void CmdSelect_Click();
    void CmdNew_Click();
    void CmdDelete_Click();
    void Cmd_Factuur_Click();

    Grid* MSHFlexGrid1 = new Grid("MSHFlexGrid1");
    OptionPair* onlyCurrent_ = new OptionPair("Option2", "Actueel", "Alles");
};

}  // namespace bx
