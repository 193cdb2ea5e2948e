#include "platform/Launch.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace bx {

void OpenUrl(const QString& url) {
    QDesktopServices::openUrl(QUrl(url));
}

void SendMail(const QString& address, const QString& subject, const QString& body) {
    constexpr QLatin1StringView Scheme("mailto:");
    const QString recipients =
        address.startsWith(Scheme, Qt::CaseInsensitive) ? address.sliced(Scheme.size()) : address;
    QByteArrayList headers;
    if (!subject.isEmpty()) headers << "subject=" + QUrl::toPercentEncoding(subject);
    if (!body.isEmpty()) headers << "body=" + QUrl::toPercentEncoding(body);

    QByteArray link = "mailto:" + QUrl::toPercentEncoding(recipients, "@,;+'");
    if (!headers.isEmpty()) link += "?" + headers.join('&');
    QDesktopServices::openUrl(QUrl::fromEncoded(link));
}

bool startSystemInfo() {
    for (const char* tool : {"msinfo32", "kinfocenter", "hardinfo2", "hardinfo", "gnome-system-monitor",
                             "mate-system-monitor", "xfce4-about"}) {
        const QString program = QStandardPaths::findExecutable(tool);
        if (!program.isEmpty() && QProcess::startDetached(program, {})) return true;
    }
    return false;
}

}  // namespace bx
