#include "invoicing/windows/RunTabs.h"

#include "invoicing/rules/Runs.h"

namespace bx {
namespace {

constexpr char GenerateCaption[] = "Genereer";

}  // namespace

DueStepsTab::DueStepsTab() {
    ListView1->setColumns(
        {{"Status", "Status", 100},
         {.field = "OmschrijvingSts", .caption = "Status op de factuur", .width = 133, .stretch = true},
         {.field = "AantFacturen", .caption = "Aantal", .width = 53, .right = true},
         {"KostenPost", "Kosten", 100, NumberFormat::Fixed}});
    setLayout(column({Label3, grow(ListView1), row({Label2, stretch(), CmdGenereer})}));
    setFocusProxy(ListView1);

    on(ListView1, &Grid::currentRowChanged, this, &DueStepsTab::showSelection);
    on(ListView1, &Grid::rowActivated, this, &DueStepsTab::choose);
    onClick(CmdGenereer, this, &DueStepsTab::choose);
}

void DueStepsTab::sFillStatusList(Database& db, QDate day) {
    ListView1->setRows(dueSteps(db, day));
    ListView1->setCurrentRow(0);
    QString explanation = "Kies uit onderstaande lijst de facturen of aanmaningen om te genereren en af te drukken.\n"
                          "In het volgende scherm kunt u nog één of meerdere facturen verwijderen uit deze run, zij "
                          "zullen dan niet afgedrukt worden en behouden hun oude status";
    if (ListView1->rowCount() == 0)
        explanation += "\nEr zijn momenteel echter geen facturen of aanmaningen te genereren";
    Label3->setText(explanation);
    showSelection();
}

void DueStepsTab::showSelection() {
    const Row* step = ListView1->current();
    CmdGenereer->setEnabled(step != nullptr);
    if (!step) {
        // The button names no step once none is chosen.
        CmdGenereer->setText(GenerateCaption);
        return Label2->setText(QString("Dubbel klik in de lijst of gebruik de knop \"%1\"").arg(GenerateCaption));
    }
    const QString name = (*step)["Status"].toString();
    CmdGenereer->setText(literal(name));
    Label2->setText("Dubbel klik in de lijst of gebruik de knop '" + name + "'");
}

void DueStepsTab::choose() {
    if (const Row* step = ListView1->current()) emit chosen(Row(*step));
}

RunHistoryTab::RunHistoryTab() {
    ListView2->setColumns({{"RunDatum", "Datum", 100},
                           {"Status", "Soort run", 100},
                           {.field = "OmschrijvingSts", .caption = "Factuurstatus", .width = 100, .stretch = true},
                           {.field = "Aantal", .caption = "Aantal", .width = 53, .right = true}});
    QPushButton* CmdPrintRun = button("CmdPrintRun", "Afdrukken");
    setLayout(column({Label3, grow(ListView2),
                      row({label("Label2_1", "Dubbel klik in de lijst of gebruik de knop \"Afdrukken\""), stretch(),
                           CmdPrintRun})}));

    on(ListView2, &Grid::rowActivated, this, &RunHistoryTab::choose);
    onClick(CmdPrintRun, this, &RunHistoryTab::choose);
}

void RunHistoryTab::sFillHistory(Context& context) {
    const int kept = context.ReadIniNumber("Defaults", "History", "10");
    ListView2->setRows(trimmedHistory(context.gcnMain, kept));
    ListView2->setCurrentRow(0);
    QString explanation = "U kunt een reeds afgedrukte serie facturen of aanmaningen nog een keer afdrukken, "
                          "bijvoorbeeld als de printer niet goed afgedrukt heeft of als de facturen zijn verdwenen\n"
                          "De status wordt dan niet aangepast. \nDe lijst bevat de de laatste " +
                          QString::number(kept) + " runs";
    if (ListView2->rowCount() == 0) explanation += "\nEr zijn nog geen factuurruns geweest";
    Label3->setText(explanation);
}

void RunHistoryTab::choose() {
    if (const Row* run = ListView2->current()) {
        emit chosen(Row(*run));
    } else if (ListView2->rowCount() > 0) {
        // An empty history says so above the list.
        tellToChoose(this, ListView2, "Selecteer eerst een run uit de lijst");
    }
}

}  // namespace bx
