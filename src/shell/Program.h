#pragma once

#include "core/Context.h"

#include <QLockFile>
#include <QObject>
#include <QPointer>

#include <memory>

namespace bx {

class FrmMDI;
class Help;
class MdiDesktop;
class frmLogin;

/// The life of BX: start-up, login, locking and the end.
class Program : public QObject {
    Q_OBJECT

public:
    explicit Program(Context& context);
    ~Program() override;

    /// Gets as far as the login window; false when it cannot, after telling the user why.
    bool start();
    /// Exists once start() has succeeded.
    MdiDesktop& desktop() { return *desktop_; }

signals:
    /// The program is to end now, without asking any window.
    void ended();

private:
    bool claimDataDirectory();
    void loadMainWindow();
    bool showLogin();
    void lock();
    void enter();

    Context& context_;
    std::unique_ptr<QLockFile> lockFile_;
    std::unique_ptr<Help> help_;
    std::unique_ptr<MdiDesktop> desktop_;
    std::unique_ptr<frmLogin> login_;
    QList<QPointer<QWidget>> hiddenByLock_;
    QPointer<QWidget> activeBeforeLock_;
    bool gblnSessionActive = false;
};

}  // namespace bx
