#pragma once

#include "core/Context.h"

namespace bx {

/// The day of the last backup, which the backup tool notes. A missing or unreadable date counts as today.
QDate lastBackup(const Context& context);
/// The same, counting such a date as `fallback`.
QDate lastBackup(const Context& context, QDate fallback);

}  // namespace bx
