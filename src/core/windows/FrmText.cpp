#include "core/windows/FrmText.h"

namespace bx {

FrmText::FrmText(QWidget* parent, const QString& caption, const QString& text) : Form("FrmText", caption, parent) {
    QPushButton* OKButton = button("OKButton", "OK");
    QPushButton* CancelButton = button("CancelButton", "Cancel");
    setLayout(column({grow(TxtEdit), row({stretch(), OKButton, CancelButton})}));
    setCancelButton(CancelButton);
    setPreferredSize(760, 520);
    TxtEdit->setText(text);

    on(TxtEdit, &MemoBox::edited, this, [this] { changed_ = true; });
    onClick(OKButton, this, [this] {
        keep_ = true;
        accept();
    });
    onClick(CancelButton, this, [this] {
        if (mayLeave()) reject();
    });
}

std::optional<QString> FrmText::ask() {
    exec();
    return keep_ ? std::optional(TxtEdit->text()) : std::nullopt;
}

bool FrmText::Form_QueryUnload(CloseReason reason) {
    return reason == CloseReason::Program || mayLeave();
}

bool FrmText::mayLeave() {
    if (!changed_) return true;
    const Answer answer = bx::ask(this,
                                  "Wilt u eventuele wijzigingen bewaren alvorens af te sluiten?\n\n"
                                  "Druk op Annuleren om niet af te sluiten",
                                  windowTitle());
    keep_ = answer == Answer::Yes;
    return answer != Answer::Cancel;
}

}  // namespace bx
