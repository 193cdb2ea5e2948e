#include "core/windows/FrmChangePass.h"

#include "core/rules/Users.h"

namespace bx {

FrmChangePass::FrmChangePass(QWidget* parent, QString stored)
    : Form("FrmChangePass", "Verander password", parent), stored_(std::move(stored)) {
    QPushButton* OKButton = button("OKButton", "OK");
    QPushButton* CancelButton = button("CancelButton", "Annuleren");
    setLayout(column({
        form(
            {{"Huidig Password", TxtPass[0]}, {"Nieuw password", TxtPass[1]}, {"Herhaal nieuw  Password", TxtPass[2]}}),
        row({stretch(), OKButton, CancelButton}),
    }));
    setCancelButton(CancelButton);
    setPreferredSize(400, 0);

    onClick(OKButton, this, &FrmChangePass::OKButton_Click);
    onClick(CancelButton, this, &Form::reject);
}

std::optional<QString> FrmChangePass::ask() {
    return exec() == Accepted ? std::optional(stored_) : std::nullopt;
}

void FrmChangePass::OKButton_Click() {
    if (!passwordMatches(TxtPass[0]->text(), stored_)) {
        warn(this, "Password komt niet overeen met het huidige password", "Fout password");
    } else if (TxtPass[1]->text() != TxtPass[2]->text()) {
        warn(this, "U heeft niet hetzelfde nieuwe password ingevoerd", "Fout password");
    } else {
        stored_ = storedPassword(TxtPass[1]->text());
        accept();
    }
}

}  // namespace bx
