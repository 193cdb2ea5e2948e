#include "shell/windows/StatusBar.h"

#include "platform/widgets/Kit.h"

#include <QApplication>
#include <QTimer>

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

StatusBar::StatusBar()
    : caps_(label("LblCaps", "CAPS")), num_(label("LblNum", "NUM")), date_(label("LblDate")), time_(label("LblTime")) {
    setObjectName("StatusBar1");
    for (QLabel* field : {caps_, num_, date_, time_}) {
        field->setContentsMargins(8, 0, 8, 0);
        addPermanentWidget(field);
    }
    caps_->setEnabled(false);
    num_->setEnabled(false);
    qApp->installEventFilter(this);

    auto* clock = new QTimer(this);
    on(clock, &QTimer::timeout, this, &StatusBar::showClock);
    clock->start(std::chrono::seconds(1));
    showClock();
}

void StatusBar::showClock() {
    date_->setText(formatDate(QDate::currentDate()));
    time_->setText(formatTime(QTime::currentTime()));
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
