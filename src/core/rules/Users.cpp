#include "core/rules/Users.h"

#include "platform/Password.h"
#include "platform/Text.h"

namespace bx {

QString storedPassword(const QString& typed) {
    return hashPassword(trimmedLeft(typed));
}

bool passwordMatches(const QString& typed, const QString& stored) {
    return matchesHash(trimmedLeft(typed), stored);
}

QStringList currentUsers(Database& db) {
    return db.select("SELECT Gebruiker FROM Lkp_Users WHERE courant ORDER BY Gebruiker COLLATE NAMES")
        .texts("Gebruiker");
}

bool mayLogIn(Database& db, const QString& user, const QString& typedPassword) {
    const Value stored = db.scalar("SELECT Passwordtxt FROM Lkp_Users WHERE Gebruiker = ? AND courant", user);
    return passwordMatches(typedPassword, stored.toString());
}

}  // namespace bx
