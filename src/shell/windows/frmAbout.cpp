#include "shell/windows/frmAbout.h"

#include "core/Identity.h"
#include "core/windows/SystemInfo.h"
#include "shell/rules/Startup.h"

#include <QDir>

namespace bx {
namespace {

QLabel* typewritten(const QString& name, const QString& text) {
    QLabel* control = label(name, text);
    QFont font("Courier New", control->font().pointSize());
    font.setStyleHint(QFont::Monospace);
    control->setFont(font);
    control->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return control;
}

}  // namespace

frmAbout::frmAbout(Context& context, QWidget* parent) : Form("frmAbout", QString("About ") + ProgramTitle, parent) {
    const QString versions = "Programma versie: " + programVersion() +
                             " / update: " + context.ReadIni("Main", "VersionUpdate", "0") +
                             "\nDatabase versie:  " + databaseVersion(context.gcnMain);
    const QString folders = QDir::toNativeSeparators(context.programDir + "/\n" + context.gstrDataDir);
    QPushButton* cmdOK = button("cmdOK", "OK");

    setLayout(column({
        row({picture("Image1", "brelafonix", 64),
             grow(column({heading("lblTitle", ProgramTitle),
                          label("lblDescription",
                                "Geïntegreerde administratie voor zelfstandig werkende beroepsbeoefenaars")}))}),
        horizontalLine("Line1_0"),
        typewritten("lblVersion", versions),
        row({typewritten("LblFileLoc_0", "Programma folder: \nData folder:      "),
             grow(typewritten("LblFileLoc_1", folders))}),
        paragraph("LblCompanyinfo",
                  "Brelafonix is onderdeel van Davoro bedrijfsvoeringsadvies. Klik op onderstaande link voor het "
                  "verkrijgen van extra informatie over Brelafonix"),
        webLink("LblUrlBrelafonix", MakerUrl),
        horizontalLine("Line1_1"),
        label("lblDisclaimer", "Warning: ..."),
        row({label("Label1", "Systeeminformatie:"), systemInfoButton(), stretch(), cmdOK}),
    }));
    layout()->setContentsMargins(16, 16, 16, 12);
    layout()->setSpacing(10);
    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);
    cmdOK->setFocus();

    onClick(cmdOK, this, &Form::accept);
}

}  // namespace bx
