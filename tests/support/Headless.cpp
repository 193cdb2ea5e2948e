#include "support/Headless.h"

#include "core/Identity.h"
#include "platform/Files.h"
#include "platform/widgets/Application.h"

#include <QLocale>

namespace bx::test {

Headless::Headless(int& argc, char** argv) {
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home_.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    const QString screen = home_.filePath("screen.json");
    writeFile(screen, R"({"screens": [{"name": "laptop", "width": 1366, "height": 740, "logicalDpi": 96}]})");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.toUtf8());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support")) fprintf(stderr, "%s\n", qPrintable(text));
    });

    application_.emplace(argc, argv);
    prepareApplication(ProgramTitle);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

}  // namespace bx::test
