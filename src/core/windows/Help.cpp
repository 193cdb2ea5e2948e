#include "core/windows/Help.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/widgets/Kit.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTextBrowser>

namespace bx {

Help::Help(QString file) : file_(std::move(file)) {
    qApp->installEventFilter(this);
}

bool Help::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
    later(this, [this] { show(); });
    return true;
}

void Help::show() {
    if (showing_) return;
    const QScopedValueRollback once(showing_, true);

    Form window("frmHelp", QApplication::applicationName() + " Help", QApplication::activeWindow());
    auto* page = named("TxtHelp", new QTextBrowser);
    QPushButton* cmdClose = button("cmdClose", "Sluiten");
    window.setLayout(column({grow(page), row({stretch(), cmdClose})}));
    window.setCancelButton(cmdClose);
    window.setPreferredSize(760, 640);
    onClick(cmdClose, &window, &Form::reject);
    page->document()->setDocumentMargin(16);
    page->setHtml(decodeText(readFile(file_)));
    window.exec();
}

}  // namespace bx
