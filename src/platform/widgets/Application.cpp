#include "platform/widgets/Application.h"

#include "platform/Locale.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

// Must stand outside any namespace.
static void loadIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace bx {

void prepareApplication(const QString& title) {
    loadIcons();
    useSystemLocale();
    QApplication::setApplicationName(title);
    QApplication::setStyle("Fusion");
    QApplication::setWindowIcon(QIcon(":/icons/brelafonix.svg"));
    QApplication::setQuitOnLastWindowClosed(false);

    auto* dutch = new QTranslator(qApp);
    if (dutch->load("qtbase_nl", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(dutch);
    }
}

}  // namespace bx
