#pragma once

#include <QLabel>
#include <QStatusBar>

namespace bx {

/// Caps Lock, Num Lock, the date and the time.
class StatusBar : public QStatusBar {
public:
    StatusBar();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* caps_;
    QLabel* num_;
};

}  // namespace bx
