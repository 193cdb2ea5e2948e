#include "core/rules/BackupSettings.h"

#include "platform/Locale.h"

namespace bx {

QDate lastBackup(const Context& context) {
    return lastBackup(context, context.today());
}

QDate lastBackup(const Context& context, QDate fallback) {
    const QDate date =
        parseDate(context.ReadIni("Basic settings", "LastBackup", formatDate(fallback), AppFile::BackupTool));
    return date.isValid() ? date : fallback;
}

}  // namespace bx
