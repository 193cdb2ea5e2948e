#include "backuptool/windows/frmSplash.h"

#include "backuptool/Tool.h"
#include "core/Identity.h"
#include "platform/widgets/Kit.h"

#include <QTimer>

namespace bx::backup {

frmSplash::frmSplash(QWidget* parent) : Form("frmSplash", ToolTitle, parent) {
    auto* Frame1 = named("Frame1", new QFrame);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Frame1->setLayout(
        row({picture("Image1", "brelafonix", 80),
             column({heading("lblProductName", ToolTitle), label("lblVersion", "Version " + programVersion()),
                     label("lblPurpose", "Back-up maken en terugzetten"), label("lblCompany", "By Davoro")}),
             picture("Image2", "copy", 48)}));
    Frame1->layout()->setContentsMargins(24, 24, 24, 24);
    Frame1->layout()->setSpacing(16);
    setLayout(column({Frame1}));
    layout()->setContentsMargins({});
    setWindowFlag(Qt::FramelessWindowHint);

    auto* Timer1 = new QTimer(this);
    on(Timer1, &QTimer::timeout, this, &Form::accept);
    on(this, &Form::unloaded, Timer1, &QTimer::stop);
    Timer1->start(std::chrono::seconds(2));
}

}  // namespace bx::backup
