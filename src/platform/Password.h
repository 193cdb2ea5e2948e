#pragma once

#include <QString>

namespace bx {

/// A salted Argon2id hash, as text.
QString hashPassword(const QString& password);
/// False for anything that is not such a hash, the empty text included.
bool matchesHash(const QString& password, const QString& hash);

}  // namespace bx
