#include "backuptool/windows/Frm_Copy.h"

#include <QApplication>

namespace bx::backup {

Frm_Copy::Frm_Copy(QWidget* parent, int fileCount)
    : Form("Frm_Copy", "Kopieren", parent), fileCount_(std::max(fileCount, 1)) {
    track_ = row({picture("ImgFrom", "folder", 32), stretch(), picture("ImgSheet", "invoice", 28), stretch(),
                  picture("ImgTo", "folder", 32)});
    setLayout(column(
        {panel("Animation1", track_), label("Label1", "Bestanden worden gekopieerd. Even geduld a.u.b"), Text1, Pbr}));
    setPreferredSize(380, 150);
    show();
    showStep(0, "Even geduld aub");
}

void Frm_Copy::showStep(int position, const QString& text) {
    Text1->setText(text);
    track_->setStretch(1, position);
    track_->setStretch(3, fileCount_ - position);
    showProgress(Pbr, position, fileCount_);
    // A window that has only just been shown is not painted until the desktop says so.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace bx::backup
