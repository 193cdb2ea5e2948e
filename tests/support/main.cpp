#include "core/Identity.h"
#include "platform/widgets/Application.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);

    // No test touches the user's home or display, or depends on their language or screen.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    QFile screen(home.filePath("screen.json"));
    screen.open(QIODevice::WriteOnly);
    screen.write(R"({"screens": [{"name": "laptop", "width": 1366, "height": 740, "logicalDpi": 96}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toUtf8());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support")) fprintf(stderr, "%s\n", qPrintable(text));
    });

    const QApplication application(argc, argv);
    bx::prepareApplication(bx::ProgramTitle);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    return RUN_ALL_TESTS();
}
