#pragma once

#include "platform/Launch.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The button of both about boxes that starts the desktop's system information tool.
inline QPushButton* systemInfoButton() {
    QPushButton* cmdSysInfo = button("cmdSysInfo", "&System Info...");
    onClick(cmdSysInfo, cmdSysInfo, [cmdSysInfo] {
        if (!startSystemInfo()) tell(cmdSysInfo, "System Information Is Unavailable At This Time");
    });
    return cmdSysInfo;
}

}  // namespace bx
