#include "core/rules/BackupSettings.h"

#include "platform/Locale.h"

namespace bx {

QDate lastBackup(const Context& context) {
    const QDate date =
        parseDate(context.ReadIni("Basic settings", "LastBackup", formatDate(context.today()), AppFile::BackupTool));
    return date.isValid() ? date : context.today();
}

}  // namespace bx
