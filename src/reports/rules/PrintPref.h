#pragma once

#include "core/Context.h"

namespace bx {

/// What the user wants every print to do.
enum class PrintPref { Ask = 0, Print = 1, Preview = 2 };

inline PrintPref readPrintPref(const Context& context) {
    const auto stored = static_cast<PrintPref>(context.ReadIniNumber("Defaults", "PrintPref", "0"));
    return stored == PrintPref::Print || stored == PrintPref::Preview ? stored : PrintPref::Ask;
}

inline void writePrintPref(const Context& context, PrintPref preference) {
    context.WriteIni("Defaults", "PrintPref", QString::number(static_cast<int>(preference)));
}

}  // namespace bx
