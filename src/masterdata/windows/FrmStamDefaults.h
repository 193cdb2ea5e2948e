#pragma once

#include "core/Desktop.h"
#include "masterdata/windows/InvoiceTextTabs.h"
#include "masterdata/windows/SettingTabs.h"

namespace bx {

/// The program's settings. Only the sample invoice stores anything before OK.
class FrmStamDefaults : public Form {
public:
    explicit FrmStamDefaults(Desktop& desktop);

protected:
    bool Form_QueryUnload(CloseReason reason) override;
    void Form_Unload() override { desktop_.returnToDesktop(); }

private:
    void store();

    Desktop& desktop_;
    Context& context_;
    SettingFields fields_{context_};
    InvoiceCardTab* invoiceCard_ = new InvoiceCardTab(context_, fields_);
    InvoiceLayoutTab* invoiceLayout_ = new InvoiceLayoutTab(context_, fields_);
    MiscellaneousTab* miscellaneous_ = new MiscellaneousTab(context_, fields_);
};

/// Shows the settings in the place of the other work windows, unless one of those refuses to close.
void openSettings(Desktop& desktop);

}  // namespace bx
