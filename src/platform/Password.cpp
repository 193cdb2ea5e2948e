#include "platform/Password.h"

#include "platform/Error.h"

#include <sodium.h>

#include <array>

namespace bx {
namespace {

void startSodium() {
    if (sodium_init() < 0) throw Error("De beveiliging van wachtwoorden kan niet worden gestart");
}

}  // namespace

QString hashPassword(const QString& password) {
    startSodium();
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw Error("Er is te weinig geheugen om het wachtwoord te versleutelen");
    }
    return QString::fromLatin1(hash.data());
}

bool matchesHash(const QString& password, const QString& hash) {
    startSodium();
    const QByteArray bytes = password.toUtf8();
    const QByteArray stored = hash.toLatin1().leftJustified(crypto_pwhash_STRBYTES, '\0');
    return crypto_pwhash_str_verify(stored.constData(), bytes.constData(), bytes.size()) == 0;
}

}  // namespace bx
