#pragma once

#include <QString>

namespace bx {

inline constexpr char ProgramTitle[] = "Brelafonix";
inline constexpr char MakerUrl[] = "https://www.brelafonix.example";
inline constexpr char HelpFileName[] = "Brelafonix Help.html";

/// "2.4.7"
inline QString programVersion() {
    return QString::asprintf("%d.%d.%d", BX_VERSION_MAJOR, BX_VERSION_MINOR, BX_VERSION_REVISION);
}

/// "020407"
inline QString programVersionDigits() {
    return QString::asprintf("%02d%02d%02d", BX_VERSION_MAJOR, BX_VERSION_MINOR, BX_VERSION_REVISION);
}

}  // namespace bx
