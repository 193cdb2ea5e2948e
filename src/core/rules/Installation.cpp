#include "core/rules/Installation.h"

#include "platform/Files.h"
#include "platform/IniFile.h"

namespace bx {

Installation Installation::read(const QString& programDir) {
    const IniFile ini(pathIn(programDir, "Installation.ini"));
    const auto setting = [&](const char* key, const char* fallback) {
        return ini.value("Installation", key).value_or(fallback);
    };
    return {
        .edition = static_cast<Edition>(setting("Edition", "1").toInt()),
        .invoiceTemplate = setting("InvoiceTemplate", StandardInvoiceTemplate),
        .databasePassword = setting("DatabasePassword", ""),
        .initialPassword = setting("InitialPassword", ""),
    };
}

}  // namespace bx
