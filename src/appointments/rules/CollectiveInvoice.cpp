#include "appointments/rules/CollectiveInvoice.h"

#include "core/rules/MasterTables.h"
#include "invoicing/rules/Invoices.h"
#include "relations/rules/Cards.h"

#include <QLocale>

#include <algorithm>

namespace bx {
namespace {

/// "maart-25", or "maart-25 - mei-25".
QString periodOf(const std::vector<Appointment>& appointments) {
    const auto month = [](QDate date) { return QLocale(QLocale::Dutch).toString(date, "MMMM-yy"); };
    const auto [earliest, latest] = std::ranges::minmax_element(appointments, {}, &Appointment::date);
    const QString first = month(earliest->date);
    const QString last = month(latest->date);
    return first == last ? first : first + " - " + last;
}

InvoiceLine productLine(const Appointment& appointment, const Row& product) {
    return {
        .product = product["Productcode"].toString(),
        .description = appointment.invoiceText.isEmpty() ? product["Omschrijving"].toString() : appointment.invoiceText,
        .quantity = appointment.quantity,
        .price = product["Tarief"].toDecimal(),
        .unit = appointment.unit,
        .costPrice = product["Kostprijs"].toDecimal().rounded(2, Rounding::HalfAwayFromZero),
        .vatPercentage = product["BTW"].toDecimal(),
        .vatCode = product["fpBTWcode"].toString()};
}

InvoiceLine placeholderLine(const Appointment& appointment, const RowSet& products) {
    const auto standard = std::ranges::find_if(products, [](const Row& row) { return row["Standaard"].toBool(); });
    if (standard == products.end()) {
        throw InputError(
            "Bij één of meerdere afspraken ontbreekt een bestaande productcode en er is geen standaardproduct. "
            "Kies bij de afspraak een product of wijs in de functie Stamgegevens een standaardproduct aan");
    }
    return {.product = (*standard)["Productcode"].toString(),
            .description = PlaceholderLineText,
            .quantity = appointment.quantity.isZero() ? 1 : appointment.quantity,
            .vatCode = "geen"};
}

}  // namespace

RowSet invoiceCandidates(Context& context, RelationNr relation) {
    return context.gcnMain.select("SELECT * FROM Tbl_ConsultDetail WHERE RelatieNrC = ? AND NOT Gefactureerd "
                                  "AND (Factureren OR DatumConsult >= ?) ORDER BY DatumConsult, TijdConsult",
                                  relation, context.today().addMonths(-1));
}

CollectiveInvoice addCollectiveInvoice(Context& context, RelationNr relation,
                                       const std::vector<CollectiveLine>& lines) {
    if (lines.empty()) throw InputError("Er zijn geen afspraken om te factureren");
    Database& db = context.gcnMain;
    std::vector<Appointment> appointments;
    appointments.reserve(lines.size());
    for (const CollectiveLine& line : lines) appointments.push_back(readAppointment(db, line.appointment));
    const RowSet products = currentProducts(db);
    const auto card = readCard(db, relation);

    Transaction transaction(db);
    CollectiveInvoice made;
    made.invoice = SubAddInvoice(
        context, {.relation = relation,
                  .description = "Factuur naar aanleiding van afspraken met cliënt " + appointments.front().client,
                  .date = context.today(),
                  .branch = card ? (*card)["Filiaal"].toString() : QString(),
                  .period = periodOf(appointments)});
    for (size_t index = 0; index < lines.size(); ++index) {
        const Appointment& appointment = appointments[index];
        const Row* product = products.find("Productcode", appointment.product);
        InvoiceLine line = product ? productLine(appointment, *product) : placeholderLine(appointment, products);
        if (!product) made.placeholderProduct = line.product;
        line.DetailID = lines[index].DetailID;
        line.date = appointment.date;
        addInvoiceLine(db, made.invoice, line);
    }
    SubInvoiceTotals(db, made.invoice);
    transaction.commit();
    return made;
}

void markInvoiced(Database& db, const QList<AppointmentNr>& appointments) {
    Transaction transaction(db);
    for (const AppointmentNr number : appointments) {
        db.execute("UPDATE Tbl_ConsultDetail SET Gefactureerd = 1 WHERE ConsultID = ?", number);
    }
    transaction.commit();
}

}  // namespace bx
