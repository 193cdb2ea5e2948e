#pragma once

#include "platform/Database.h"

namespace bx {

// Leading blanks are no part of a password; case and trailing blanks are.

/// What Lkp_Users.Passwordtxt holds for a password.
QString storedPassword(const QString& typed);
bool passwordMatches(const QString& typed, const QString& stored);

QStringList currentUsers(Database& db);
/// Only a current user with the right password gets in.
bool mayLogIn(Database& db, const QString& user, const QString& typedPassword);

}  // namespace bx
