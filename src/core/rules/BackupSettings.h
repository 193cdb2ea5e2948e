#pragma once

#include "core/Context.h"

namespace bx {

/// The day of the last backup, which the backup tool notes. A missing date becomes `fallback`; an unreadable one gives
/// nothing.
std::optional<QDate> lastBackup(const Context& context, QDate fallback);

}  // namespace bx
