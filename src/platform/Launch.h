#pragma once

#include <QString>

namespace bx {

/// Opens a web page in the user's browser.
void OpenUrl(const QString& url);
/// Opens a new message in the user's mail program. `address` may hold several addresses.
void SendMail(const QString& address, const QString& subject, const QString& body);
/// Starts the desktop's system information tool; false when there is none.
bool startSystemInfo();

}  // namespace bx
