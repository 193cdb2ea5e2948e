#pragma once

#include "platform/widgets/Kit.h"

namespace bx::backup {

/// The progress of a backup run: a sheet travels from one folder to the other as the files go by.
class Frm_Copy : public Form {
public:
    Frm_Copy(QWidget* parent, int fileCount);

    void showStep(int position, const QString& text);

private:
    QHBoxLayout* track_ = nullptr;
    QLabel* Text1 = label("Text1");
    QProgressBar* Pbr = progressBar("Pbr");
    int fileCount_;
};

}  // namespace bx::backup
