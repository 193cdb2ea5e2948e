#include "core/rules/BackupSettings.h"

#include "platform/Locale.h"

namespace bx {

std::optional<QDate> lastBackup(const Context& context, QDate fallback) {
    const QDate date =
        parseDate(context.ReadIni("Basic settings", "LastBackup", formatDate(fallback), AppFile::BackupTool));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

}  // namespace bx
