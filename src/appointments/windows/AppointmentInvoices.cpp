#include "appointments/windows/AppointmentInvoices.h"

#include "appointments/rules/CollectiveInvoice.h"
#include "appointments/windows/AppointmentColumns.h"
#include "core/windows/dFrmListview.h"
#include "invoicing/windows/InvoiceCard.h"

namespace bx {
namespace {

constexpr char Explanation[] =
    "Met deze functie maakt u één verzamelfactuur van één of meerdere afspraken.\n\n"
    "In de onderstaande lijst staan alle actuele, nog niet gefactureerde, afspraken. De afspraken waarvan u aangegeven "
    "hebt deze te willen factureren staan al aangevinkt tot en met de datum onder de lijst. \n"
    "Daarnaast worden ook de andere afspraken van afgelopen maand weergegeven (voor de zekerheid). U kunt afspraken op "
    "deze factuur laten komen door ze aan te vinken. Afspraken die niet moeten worden gefactureerd kunt u uitvinken. \n"
    "Door de datum te veranderen worden de vinkjes automatisch aangepast";

/// Each is numbered by its place in the list. Empty when cancelled.
std::vector<CollectiveLine> tickAppointments(QWidget* parent, RowSet candidates, QDate today) {
    Column day = appointmentDayColumn();
    day.width += 24;  // for the check box
    dFrmListview list(parent,
                      {.mode = dFrmListview::Mode::DueAndMarked,
                       .caption = "Verzamelfactuur afspraken ",
                       .explanation = Explanation,
                       .columns = {day,
                                   {"TijdConsult", "Tijd", 55},
                                   {"Client", "Client", 140},
                                   {.field = "Doelstelling", .caption = "Onderwerp", .width = 150, .stretch = true},
                                   {"ConsultCode", "Productcode", 100},
                                   {"OmschrijvingCode", "Omschrijving", 150},
                                   {.field = "AantalPer", .caption = "Aantal", .width = 95, .right = true},
                                   {"per", "Per", 60},
                                   {.field = "ConsultID", .caption = "ConsultID", .width = 80, .right = true}},
                       .rows = std::move(candidates),
                       .referenceDate = today,
                       .markField = "Factureren"});
    std::vector<CollectiveLine> lines;
    if (list.ask() != dFrmListview::Choice::Ok) return lines;
    for (int position = 0; position < list.ListView1->rowCount(); ++position) {
        if (!list.ListView1->isTicked(position)) continue;
        lines.push_back({position + 1, list.ListView1->rowAt(position)["ConsultID"].toInt()});
    }
    return lines;
}

bool wantsInvoice(QWidget* parent, const Appointment& appointment) {
    if (appointment.invoiced) {
        return confirm(parent, "U heeft van deze afspraak al factuurvoorstel gegenereerd!\nDoorgaan?",
                       "Afspraak factureren", Icon::Exclamation, Answer::No);
    }
    return confirm(parent,
                   "U wilt een factuurvoorstel maken van de afspraak van " + appointmentDay(appointment.date) + " om " +
                       formatTime(appointment.start) + "?",
                   "Afspraken");
}

}  // namespace

void invoiceAppointment(Desktop& desktop, QWidget* parent, AppointmentNr number) {
    Database& db = desktop.context().gcnMain;
    const Appointment appointment = readAppointment(db, number);
    if (!wantsInvoice(parent, appointment)) return;
    const auto invoice = openAppointmentInvoice(desktop, {.ConsultID = number,
                                                          .date = appointment.date,
                                                          .product = appointment.product,
                                                          .description = appointment.invoiceText,
                                                          .unit = appointment.unit,
                                                          .quantity = appointment.quantity});
    if (!invoice) return;
    markInvoiced(db, {number});
    desktop.refreshPanels();
}

void invoiceCollectively(Desktop& desktop, QWidget* parent) {
    Context& context = desktop.context();
    RowSet candidates = invoiceCandidates(context, context.gintAdresnummer);
    if (candidates.isEmpty()) return desktop.setMessage("Er zijn geen afspraken om te factureren");
    const std::vector<CollectiveLine> lines = tickAppointments(parent, std::move(candidates), context.today());
    if (lines.empty()) return;

    const CollectiveInvoice made = addCollectiveInvoice(context, context.gintAdresnummer, lines);
    if (made.placeholderProduct) {
        tell(parent,
             "U heeft bij één of meerdere afspraken geen productcode ingevoerd of één die niet (meer) bestaat, "
             "hiervoor is de standaardcode " +
                 *made.placeholderProduct + " gebruikt met de omschrijving: " + PlaceholderLineText +
                 " . U dient deze nu zelf te wijzigen of te verwijderen!",
             "Geen productcode gevonden", Icon::Information);
    }
    // The proposal is stored, so its appointments are marked even when the card fails.
    guarded(parent, [&] { SubOpenInvoice(desktop, made.invoice); });
    QList<AppointmentNr> invoiced;
    for (const CollectiveLine& line : lines) invoiced << line.appointment;
    markInvoiced(context.gcnMain, invoiced);
    desktop.refreshPanels();
}

}  // namespace bx
