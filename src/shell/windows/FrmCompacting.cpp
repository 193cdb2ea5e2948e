#include "shell/windows/FrmCompacting.h"

#include "platform/widgets/Kit.h"
#include "shell/rules/Compaction.h"

#include <QDir>

namespace bx {

void CompactDatabases(Context& context, QWidget* parent, bool showMessages) {
    bool compacted = false;
    try {
        const BusyCursor busy;
        compacted = compactDatabaseFiles(context);
    } catch (const Error& error) {
        tell(parent,
             "Er is een fout ontstaan bij de compactfunctie met onderstaande omschrijving. Als u de backup heeft "
             "opgestart kunt u deze verder zonder problemen uitvoeren\n" +
                 describe(error),
             "Fout bij compacten");
        return;
    }
    if (!showMessages) return;
    tell(
        parent,
        compacted
            ? "De databases zijn succesvol opgeschoond"
            : "De databases kan nu even niet gecompact worden omdat een aantal tabellen nog leeg is of de automatische "
              "nummering in het archief hoger is. \n\nDit geeft niet, probeer het in een later stadium weer.",
        "Compact functie", Icon::Information);
}

FrmCompacting::FrmCompacting(Desktop& desktop)
    : Form("FrmCompacting", "Compacten database", desktop.mainWindow()), desktop_(desktop) {
    const QString explanation =
        QString("Met deze functie schoont u de database op zodat deze minder ruimte inneemt op uw computer en ook "
                "sneller werkt\n\n"
                "De functie maakt een kopie aan van de databases in de map: \n%1Temp\n met de bestandsnamen:%2\n\n"
                "Mocht het proces niet goed gegaan zijn dan kunt u met de verkenner (Windows Explorer) de bestanden %2 "
                " kopieren uit de map %1Temp naar %1.\n\n"
                "De kans dat het fout gaat is overigens nihil maar het is altijd goed om er rekening mee te houden .")
            .arg(QDir::toNativeSeparators(desktop.context().gstrDataDir), "BX_DBV01.MDB en RPTDB97.MDB");
    QPushButton* CmdCompact = button("CmdCompact", "Compacten");
    QPushButton* CancelButton = button("CancelButton", "Annuleren");
    setLayout(column({paragraph("Label1", explanation), stretch(), row({stretch(), CmdCompact, CancelButton})}));
    setDefaultButton(CmdCompact);
    setCancelButton(CancelButton);
    setPreferredSize(600, 280);

    onClick(CmdCompact, this, [this] {
        CompactDatabases(desktop_.context(), this, true);
        accept();
    });
    onClick(CancelButton, this, &Form::reject);
}

}  // namespace bx
