#include "invoicing/windows/frmFactuurkop.h"

#include "invoicing/rules/Overview.h"
#include "invoicing/windows/InvoiceCard.h"

namespace bx {
namespace {

constexpr char ShowAllKey[] = "OverzichtFactuurToonAlles";
constexpr char DeleteTitle[] = "Verwijderen facturen";

QString totalText(const Row& invoice) {
    return displayText(invoice["Totaal"], NumberFormat::Fixed);
}

/// As designed: a column with longer texts widens, and the description gives its room back first, so that the others
/// show whole; the list scrolls sideways only where the panel's place is too short even for that.
Columns invoiceColumns() {
    return {{"FactNr", "FactNr", 47},
            {"Datum", "Datum", 70},
            {"Periode", "Periode", 80},
            {.field = "Omschrijving", .caption = "Omschrijving", .width = 333, .stretch = true, .yields = true},
            {"Status", "Status", 67},
            {.field = "TotaalBedrag", .caption = "Totaal", .width = 67, .right = true, .text = totalText},
            {"F", "*", 20}};
}

}  // namespace

frmFactuurkop::frmFactuurkop(Desktop& desktop) : Panel("frmFactuurkop", "Facturen", desktop) {
    QRadioButton* showOpen = option("Option2_0", "Actueel");
    QPushButton* CmdSelect = button("CmdSelect", "&Open", "Open de geselecteerde factuur");
    QPushButton* CmdDelete =
        button("CmdDelete", "&Verwijder", "Verwijder de factuur (alleen mogelijk voor voorstellen of offertes)");
    QPushButton* CmdAdd = button("CmdAdd", "&Nieuw", "Maak nieuwe factuur");
    QWidget* PicShow = panel("PicShow", row({label("Label1_1", "Toon"), showOpen, showAll_}));
    setLayout(column({grow(MSHFlexGrid1),
                      panel("PicButtons", row({CmdSelect, CmdDelete, label("Label1_0", "F: * = Afwijkend factuuradres"),
                                               stretch(), PicShow, CmdAdd}))}));
    layout()->setContentsMargins(6, 6, 6, 6);
    MSHFlexGrid1->setColumns(invoiceColumns());
    MSHFlexGrid1->setSortable();
    (context_.ReadIniFlag("Defaults", ShowAllKey, "False") ? showAll_ : showOpen)->setChecked(true);

    on(MSHFlexGrid1, &Grid::rowActivated, this, &frmFactuurkop::CmdSelect_Click);
    onKey(MSHFlexGrid1, [this](const QKeyEvent& key) {
        const bool deletes = key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace;
        if (deletes) CmdDelete_Click();
        return deletes;
    });
    on(showAll_, &QRadioButton::toggled, this, &frmFactuurkop::Option2_Click);
    onClick(CmdSelect, this, &frmFactuurkop::CmdSelect_Click);
    onClick(CmdDelete, this, &frmFactuurkop::CmdDelete_Click);
    onClick(CmdAdd, this, [this] { openNewInvoice(desktop_); });
}

void frmFactuurkop::refresh() {
    const Value selected = MSHFlexGrid1->current() ? (*MSHFlexGrid1->current())["VolgNr"] : Value();
    MSHFlexGrid1->sortOn(-1);
    MSHFlexGrid1->setRows(invoicesOfRelation(context_.gcnMain, context_.gintAdresnummer,
                                             showAll_->isChecked() ? Listed::All : Listed::Open));
    if (!MSHFlexGrid1->selectKey("VolgNr", selected)) MSHFlexGrid1->setCurrentRow(0);
}

void frmFactuurkop::Option2_Click() {
    desktop_.refreshPanels();
    context_.WriteIni("Defaults", ShowAllKey, showAll_->isChecked() ? "True" : "False");
}

void frmFactuurkop::CmdSelect_Click() {
    if (const Row* invoice = MSHFlexGrid1->current()) return SubOpenInvoice(desktop_, (*invoice)["VolgNr"].toInt());
    desktop_.setMessage(" Er zijn geen facturen om te openen. Pas eventueel de selectie aan door op de knop "
                        "Alle Facturen te drukken");
    MSHFlexGrid1->setFocus();
}

void frmFactuurkop::CmdDelete_Click() {
    if (!MSHFlexGrid1->current()) return;
    const Row invoice = *MSHFlexGrid1->current();
    const InvoiceNr number = invoice["VolgNr"].toInt();
    const QString status = invoice["Status"].toString();
    // The status as it is now: a run may have issued the invoice since the list was filled.
    if (!isDeletable(readInvoice(context_.gcnMain, number)["Statusnr"].toInt())) {
        return tell(this,
                    "U kunt " + status + " met volgnummer " + QString::number(number) +
                        " niet verwijderen daar deze reeds is verstuurd",
                    DeleteTitle, Icon::Information);
    }
    if (!confirm(this, "Wilt u " + status + " a raison van " + totalText(invoice) + " definitief verwijderen?",
                 DeleteTitle, Icon::Exclamation, Answer::No)) {
        return;
    }
    deleteInvoice(context_.gcnMain, number);
    refresh();
}

}  // namespace bx
