#include "platform/widgets/Application.h"

#include "platform/Locale.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>

// Must stand outside any namespace.
static void loadIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace bx {
namespace {

/// Gives Qt's own dialogs the buttons of our windows, on any desktop: no pictures, and OK before Annuleren.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

}  // namespace

void prepareApplication(const QString& title) {
    loadIcons();
    useSystemLocale();
    QApplication::setApplicationName(title);
    QApplication::setStyle(new Style);
    QApplication::setWindowIcon(QIcon(":/icons/brelafonix.svg"));
    QApplication::setQuitOnLastWindowClosed(false);

    auto* dutch = new QTranslator(qApp);
    if (dutch->load("qtbase_nl", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(dutch);
    }
}

}  // namespace bx
