#pragma once

#include <QObject>
#include <QString>

namespace bx {

/// For as long as it lives, F1 in any window shows the help page.
class Help : public QObject {
public:
    explicit Help(QString file);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show();

    QString file_;
    bool showing_ = false;
};

}  // namespace bx
