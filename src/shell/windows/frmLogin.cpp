#include "shell/windows/frmLogin.h"

#include "core/Identity.h"
#include "core/rules/Users.h"

namespace bx {
namespace {

QString editionTitle(Edition edition) {
    switch (edition) {
        case Edition::Oskari: return "Brelafonix Oskari";
        case Edition::Pelgrum: return "Brelafonix Pelgrum";
        case Edition::Tindal: return "Brelafonix Tindal";
    }
    return "Version";
}

}  // namespace

frmLogin::frmLogin(Context& context, Mode mode)
    : Form("frmLogin", ProgramTitle + QString(" - Login"), nullptr), context_(context), mode_(mode) {
    QLabel* Label1 = bold(label("Label1"));
    QPushButton* CmdOk = button("CmdOk", "OK");
    QPushButton* cmdCancel = button("cmdCancel", "Annuleren");
    setLayout(column({
        row({picture("Image1", "brelafonix", 80),
             grow(column({heading("lblTitle", ProgramTitle),
                          label("lblType", editionTitle(context.installation.edition)),
                          label("lblVersion", "Versie " + programVersion())}))}),
        Label1,
        form({{label("lblLabels_0", "Gebruiker:"), DataCombo1}, {label("lblLabels_1", "Wachtwoord:"), txtPassword}}),
        row({stretch(), CmdOk, cmdCancel}),
        row({label("Label2", "By Davoro"), stretch(), webLink("LblUrlBrelafonix", MakerUrl)}),
    }));
    layout()->setContentsMargins(20, 20, 20, 14);
    layout()->setSpacing(12);
    if (mode == Mode::Lock) {
        Label1->setText("U heeft de applicatie tijdelijk beveiligd\nVoer uw wachtwoord in om weer verder te gaan");
    }
    Label1->setVisible(mode == Mode::Lock);
    setDefaultButton(CmdOk);
    setCancelButton(cmdCancel);
    setPreferredSize(400, 0);

    // A full disk must not keep anybody out, least of all from the work behind the lock screen.
    guarded(this, [&] { context.WriteIni("Main", "Version", programVersionDigits()); });
    DataCombo1->setTexts(currentUsers(context.gcnMain));
    DataCombo1->setEditable(true);
    DataCombo1->setInsertPolicy(QComboBox::NoInsert);
    DataCombo1->setEditText(context.ReadIni("LastValues", "user", ""));

    onClick(CmdOk, this, &frmLogin::CmdOk_Click);
    onClick(cmdCancel, this, [this] {
        if (mayEndProgram()) reject();
    });
}

void frmLogin::Form_Activate() {
    if (!DataCombo1->currentText().isEmpty()) txtPassword->setFocus();
}

void frmLogin::CmdOk_Click() {
    if (!isPasswordRight()) {
        tell(this, "Fout password, probeer opnieuw!", "Login");
        txtPassword->setFocus();
        txtPassword->selectAll();
        return;
    }
    guarded(this, [this] { context_.WriteIni("LastValues", "user", DataCombo1->currentText()); });
    txtPassword->clear();
    accept();
}

bool frmLogin::isPasswordRight() {
    try {
        return mayLogIn(context_.gcnMain, DataCombo1->currentText(), txtPassword->text());
    } catch (const Error&) {
        return false;
    }
}

bool frmLogin::Form_QueryUnload(CloseReason reason) {
    return reason == CloseReason::Program || mayEndProgram();
}

bool frmLogin::mayEndProgram() {
    const QString question =
        QString("Let op, hiermee sluit u %1 af terwijl u nog bezig bent. Wilt u doorgaan met afsluiten?")
            .arg(ProgramTitle);
    return mode_ == Mode::First || confirm(this, question, windowTitle(), Icon::Exclamation, Answer::No);
}

}  // namespace bx
