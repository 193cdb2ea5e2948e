#pragma once

#include "core/Context.h"

namespace bx {

/// Shrinks the main and the report database. It works on copies in the folder Temp, which stay there as a way back, and
/// replaces each live file in one step. False, with nothing touched, while an archive holds a higher key than its
/// live table. The main database is open again afterwards, also when this throws.
bool compactDatabaseFiles(Context& context);

}  // namespace bx
