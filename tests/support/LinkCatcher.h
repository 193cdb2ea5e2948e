#pragma once

#include <QDesktopServices>
#include <QUrl>

namespace bx::test {

/// Takes the place of the browser and the mail program.
class LinkCatcher : public QObject {
    Q_OBJECT

public:
    explicit LinkCatcher(QList<QUrl>& links) : links_(links) {
        for (const char* scheme : Schemes) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~LinkCatcher() override {
        for (const char* scheme : Schemes) QDesktopServices::unsetUrlHandler(scheme);
    }

    Q_INVOKABLE void open(const QUrl& link) { links_ << link; }

private:
    static constexpr const char* Schemes[] = {"mailto", "http", "https"};
    QList<QUrl>& links_;
};

}  // namespace bx::test
