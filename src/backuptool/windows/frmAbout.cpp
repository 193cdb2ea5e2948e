#include "backuptool/windows/frmAbout.h"

#include "core/Identity.h"
#include "core/windows/SystemInfo.h"

namespace bx::backup {
namespace {

constexpr char SupportAddress[] = "support@example.invalid";

QString mailLink(const QString& style) {
    return QString("<a href=\"mailto:%1\" style=\"%2\">%1</a>").arg(SupportAddress, style);
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : Form("frmAbout", "Tolvarimex Backup Tool", parent) {
    QLabel* LblMail = webLink("LblMail", {});
    LblMail->setText(mailLink({}));
    QPushButton* cmdOK = button("cmdOK", "OK");
    setLayout(column({
        row({picture("Image1", "brelafonix", 64), grow(column({heading("lblTitle", "Brelafonix Backup Tool"),
                                                               label("lblVersion", "Versie " + programVersion())}))}),
        horizontalLine("Line1_0"),
        paragraph("lblDescription",
                  "Eenvoudig progamma om de Brelafonix bestanden systematisch te kopieren naar een back-up medium "
                  "zoals een ZIP drive\n\n"
                  "Toevoegen van andere belangrijke files is mogelijk, let wel op de maximale capaciteit van het "
                  "backup medium, het programma regelt geen backup over meerdere diskettes"),
        row({label("TxtInfo", "Voor vragen, mail naar:"), LblMail, stretch()}),
        horizontalLine("Line1_1"),
        row({label("lblDisclaimer", "Een product van Davoro"), stretch(), systemInfoButton(), cmdOK}),
    }));
    layout()->setContentsMargins(16, 16, 16, 12);
    layout()->setSpacing(10);
    setPreferredSize(500, 290);
    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);
    cmdOK->setFocus();

    on(LblMail, &QLabel::linkActivated, this,
       [this, LblMail] { later(this, [LblMail] { LblMail->setText(mailLink("color: #c00000")); }); });
    onClick(cmdOK, this, &Form::accept);
}

}  // namespace bx::backup
