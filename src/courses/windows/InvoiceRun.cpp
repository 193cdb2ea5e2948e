#include "courses/windows/InvoiceRun.h"

#include "core/windows/dFrmListview.h"
#include "courses/rules/CourseInvoicing.h"
#include "reports/windows/Export.h"
#include "reports/windows/PrintService.h"

namespace bx {
namespace {

using Choice = dFrmListview::Choice;

dFrmListview::Setup runList(QDate limit) {
    return {
        .mode = dFrmListview::Mode::Due,
        .caption = "Factuurvoorstellen cursussen",
        .explanation = "U staat op het punt om factuurvoorstellen te genereren tbv van de lopende cursussen. Druk op "
                       "Genereer fact. om de facturen aan te maken.\n\n"
                       "U kunt de datum tot waar u de facturen wilt genereren aanpassen, u dient daarna eers op de "
                       "knop 'Ververs lijst te drukken",
        .columns = {{"pcrNextInvcoice", "Factuurdatum", 80},
                    {"prID", "Crs/AboNr", 67},
                    {"prDescription", "Cursus/Abo", 100},
                    {"pcrRelation", "Relatie nr", 67},
                    {"Naam", "Naam ", 133},
                    {"pcrStartDate", "Startdatum", 80},
                    {"Bedrag", "Bedrag", 100, NumberFormat::Currency},
                    {"ADRES", "Adres", 167},
                    {"PCPlaats", "Plaats", 167}},
        .checkBoxes = false,
        .referenceDate = limit,
    };
}

void exportList(Context& context, QWidget* parent, QLabel& explanation) {
    const QString fileName = "Facturen Cursus " + formatDate(context.today()) + ".CSV";
    if (!SubExportQuery(context, parent, fileName, invoicedListForExport(context.gcnMain), "Bewaren Factuurlijst"))
        return;
    explanation.setText("Bestand is geëxporteerd naar CSV bestand. U kunt deze openen met een spreadsheet programma.\n"
                        "U kunt de gegenereerde lijst afdrukken en/of (nog eens) exporteren als Spreadsheet.\n");
}

void printList(Context& context, QWidget* parent, QLabel& explanation) {
    CopyToReportDb(context, "rpt_CourseInvoice", invoicedList(context.gcnMain));
    const PrintJob job{.templateName = "crs004.rpt",
                       .windowTitle = "Facturatielijst cursus en abonnement administratie",
                       .waitForPreview = true};
    if (printReport(context, parent, job) == PrintOutcome::Cancelled) return;
    const QString hint = "Als u voor 'voorbeeld op scherm' heeft gekozen dan vindt u het rapport terug in de Windows "
                         "taakbalk helemaal onderaan uw scherm";
    tell(parent, hint, {}, Icon::Information);
    explanation.setText("Bestand is afgedrukt. " + hint +
                        "\nU kunt de gegenereerde lijst (nog eens) afdrukken en/of exporteren als Spreadsheet.\n");
}

void offerResult(Context& context, QWidget* parent, dFrmListview& dialog) {
    for (QWidget* control : QWidgetList{dialog.OKButton, dialog.DTPicker1, dialog.Label2}) control->hide();
    dialog.CancelButton->setText("Stoppen");
    dialog.CmdButton[0]->setText("Exporteren XLS");
    dialog.CmdButton[0]->setEnabled(true);
    dialog.CmdButton[1]->setText("Afdrukken rapport");
    dialog.CmdButton[1]->show();
    bold(dialog.Label1)
        ->setText("De factuurvoorstellen zijn gegenereerd, u dient deze via de normale weg nog definitief aan te "
                  "maken. U kunt per cliënt de factuur nog aanpassen. \n"
                  "U kunt de gegenereerde lijst afdrukken en/of exporteren als Spreadsheet.\n");
    for (Choice choice = dialog.ask(); choice == Choice::Extra0 || choice == Choice::Extra1; choice = dialog.ask()) {
        guarded(parent, [&] { (choice == Choice::Extra0 ? exportList : printList)(context, parent, *dialog.Label1); });
    }
}

}  // namespace

bool subGenerateCourseInvoice(Context& context, QWidget* parent) {
    dFrmListview dialog(parent, runList(invoiceHorizon(context)));
    dialog.OKButton->setText("Genereer fact.");
    dialog.CmdButton[0]->setText("Ververs lijst");
    dialog.CmdButton[0]->show();

    Choice choice = Choice::Extra0;
    while (choice == Choice::Extra0) {
        dialog.ListView1->setRows(dueEnrolments(context.gcnMain, dialog.DTPicker1->value()));
        dialog.CmdButton[0]->setEnabled(false);
        choice = dialog.ask();
    }
    const RowSet ticked = dialog.ListView1->tickedRows();
    if (choice != Choice::Ok || ticked.isEmpty()) return true;
    if (!confirm(parent, "Genereren van de facturen voor cursussen en abonnementen?")) return false;
    {
        const BusyCursor busy;
        invoiceEnrolments(context, ticked);
    }
    offerResult(context, parent, dialog);
    return true;
}

}  // namespace bx
