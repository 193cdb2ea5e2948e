#include "appointments/windows/FrmAfspraakKop.h"

#include "appointments/windows/AppointmentColumns.h"
#include "appointments/windows/AppointmentInvoices.h"
#include "appointments/windows/frmAfspraak.h"

namespace bx {
namespace {

constexpr quint32 ToInvoiceColor = 0xC0C0FF;
constexpr quint32 NewColor = 0x80FFFF;
constexpr char ShowAllKey[] = "OverzichtAfspraakToonAlles";

}  // namespace

FrmAfspraakKop::FrmAfspraakKop(Desktop& desktop) : Panel("FrmAfspraakKop", "Afspraken", desktop) {
    // As designed; the subject gives its room back first, and the list scrolls sideways only where the panel's place is
    // too short even for that.
    MSHFlexGrid1->setColumns(
        {appointmentDayColumn(),
         {"TijdConsult", "Van", 57},
         {"Eindtijd", "Tot", 57},
         {.field = "Doelstelling", .caption = "Omschrijving", .width = 323, .stretch = true, .yields = true},
         {"ConsultCode", "Productcode", 167}});
    MSHFlexGrid1->setSortable();
    MSHFlexGrid1->setBackColors(
        [](const Row& appointment, int) { return appointment["Waiting"].toBool() ? bgr(ToInvoiceColor) : QColor(); });
    on(MSHFlexGrid1, &Grid::rowActivated, this, &FrmAfspraakKop::CmdSelect_Click);
    onKey(MSHFlexGrid1, [this](const QKeyEvent& key) {
        const bool deletes = key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace;
        if (deletes) CmdDelete_Click();
        return deletes;
    });

    onlyCurrent_->setValue(!context_.ReadIniFlag("Defaults", ShowAllKey, "False"));
    on(onlyCurrent_, &OptionPair::changed, this, [this](bool onlyCurrent) {
        refresh();
        context_.WriteIni("Defaults", ShowAllKey, onlyCurrent ? "False" : "True");
    });
    setLayout(column({grow(MSHFlexGrid1), panel("PicButtons", buttonsLayout())}));
    layout()->setContentsMargins(6, 6, 6, 6);
}

QLayout* FrmAfspraakKop::buttonsLayout() {
    QPushButton* CmdSelect = button("CmdSelect", "&Open",
                                    "Toon de details van de geselecteerde afspraak (dit is hetzelfde als het dubbel "
                                    "klikken op de regel waarin de afspraak staat");
    QPushButton* CmdDelete = button("CmdDelete", "&Verwijder", "Verwijder de afspraak definitief");
    QPushButton* Cmd_Factuur =
        button("Cmd_Factuur", "Afspraak -> &Factuur", "Maak een factuur aan van de geselecteerde afsrpaak");
    QPushButton* CmdCollectiveInvoice =
        button("CmdCollectiveInvoice", "Verzamel Factuur", "Maak een verzamelfactuur van de afspraken");
    QPushButton* CmdNew = button("CmdNew", "&Nieuw", "Maak nieuwe afspraak");
    setBackColor(Cmd_Factuur, bgr(ToInvoiceColor));
    setBackColor(CmdCollectiveInvoice, bgr(ToInvoiceColor));
    setBackColor(CmdNew, bgr(NewColor));
    onClick(CmdSelect, this, &FrmAfspraakKop::CmdSelect_Click);
    onClick(CmdDelete, this, &FrmAfspraakKop::CmdDelete_Click);
    onClick(Cmd_Factuur, this, &FrmAfspraakKop::Cmd_Factuur_Click);
    onClick(CmdCollectiveInvoice, this, [this] { invoiceCollectively(desktop_, this); });
    onClick(CmdNew, this, &FrmAfspraakKop::CmdNew_Click);
    return row({CmdSelect, CmdDelete, Cmd_Factuur, CmdCollectiveInvoice, stretch(),
                panel("PicShow", row({label("Label1", "Toon"), onlyCurrent_})), CmdNew});
}

void FrmAfspraakKop::refresh() {
    const AppointmentNr kept = selected().value_or(0);
    const auto filter = onlyCurrent_->value() ? AppointmentFilter::Current : AppointmentFilter::All;
    MSHFlexGrid1->sortOn(0);
    MSHFlexGrid1->setRows(appointmentList(context_, context_.gintAdresnummer, filter));
    if (!MSHFlexGrid1->selectKey("ConsultID", kept)) MSHFlexGrid1->setCurrentRow(0);
}

std::optional<AppointmentNr> FrmAfspraakKop::selected() const {
    const Row* appointment = MSHFlexGrid1->current();
    return appointment ? std::optional((*appointment)["ConsultID"].toInt()) : std::nullopt;
}

void FrmAfspraakKop::CmdSelect_Click() {
    if (!selected()) {
        desktop_.setMessage("Er zijn geen afspraken om te openen. Druk eventueel op de knop Alle afspraken om de "
                            "selectie aan te passen");
        return MSHFlexGrid1->setFocus();
    }
    frmAfspraak(desktop_, desktop_.mainWindow(), selected()).exec();
}

void FrmAfspraakKop::CmdNew_Click() {
    if (context_.gintAdresnummer == 0) return desktop_.setMessage("Maak eerst een cliëntkaart aan");
    frmAfspraak(desktop_, desktop_.mainWindow(), std::nullopt).exec();
}

void FrmAfspraakKop::CmdDelete_Click() {
    if (!selected()) return;
    const Appointment appointment = readAppointment(context_.gcnMain, *selected());
    if (!confirm(this,
                 "Wilt u de afspraak van " + appointmentDay(appointment.date) + " om " + formatTime(appointment.start) +
                     " definitief verwijderen?",
                 "Verwijderen facturen", Icon::Exclamation, Answer::No)) {
        return;
    }
    deleteAppointment(context_.gcnMain, appointment.number);
    refresh();
}

void FrmAfspraakKop::Cmd_Factuur_Click() {
    if (!selected()) {
        desktop_.setMessage("Er zijn geen afspraken om te factureren ");
        return MSHFlexGrid1->setFocus();
    }
    invoiceAppointment(desktop_, this, *selected());
}

}  // namespace bx
