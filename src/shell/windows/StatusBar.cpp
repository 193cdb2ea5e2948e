#include "shell/windows/StatusBar.h"

#include "platform/widgets/Kit.h"

#include <QApplication>

namespace bx {
namespace {

// Qt cannot be asked for the lock keys, but every key event carries them in the platform's own bits.
#ifdef Q_OS_WIN
constexpr quint32 CapsLockBit = 0x100;
constexpr quint32 NumLockBit = 0x200;
#else
constexpr quint32 CapsLockBit = 0x02;
constexpr quint32 NumLockBit = 0x10;
#endif

}  // namespace

StatusBar::StatusBar() : caps_(label("LblCaps", "CAPS")), num_(label("LblNum", "NUM")) {
    setObjectName("StatusBar1");
    for (QLabel* lockKey : {caps_, num_}) {
        lockKey->setContentsMargins(8, 0, 8, 0);
        lockKey->setEnabled(false);
        addPermanentWidget(lockKey);
    }
    addPermanentWidget(clockLabel("LblDate", [](const QDateTime& now) { return formatDate(now.date()); }));
    addPermanentWidget(clockLabel("LblTime", [](const QDateTime& now) { return formatTime(now.time()); }));
    qApp->installEventFilter(this);
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && event->spontaneous() && watched->isWindowType()) {
        // The bits are those from before the press, so the lock key itself turns its own around.
        const auto* key = static_cast<QKeyEvent*>(event);
        caps_->setEnabled(((key->nativeModifiers() & CapsLockBit) != 0) != (key->key() == Qt::Key_CapsLock));
        num_->setEnabled(((key->nativeModifiers() & NumLockBit) != 0) != (key->key() == Qt::Key_NumLock));
    }
    return false;
}

}  // namespace bx
