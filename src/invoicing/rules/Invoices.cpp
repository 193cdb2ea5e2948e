#include "invoicing/rules/Invoices.h"

#include "invoicing/rules/LineAmounts.h"
#include "platform/Limits.h"
#include "platform/Locale.h"
#include "relations/rules/Cards.h"
#include "relations/rules/Links.h"
#include "relations/rules/Names.h"

namespace bx {

Row readInvoice(Database& db, InvoiceNr invoice) {
    const auto header = db.selectFirst("SELECT * FROM Tbl_FactuurKop WHERE Factuurnummer = ?", invoice);
    if (!header) throw Error(QString("De factuur met volgnummer %1 bestaat niet").arg(invoice));
    return *header;
}

InvoiceAddress SubInvoiceAddress(Context& context, RelationNr relation) {
    const RelationNr billTo = firstLinkedCard(context.gcnMain, relation, LinkRole::Billing).value_or(relation);
    const std::optional<Row> found = readCard(context.gcnMain, billTo);
    if (!found) throw Error(QString("Relatie %1 bestaat niet").arg(billTo));
    const Row& card = *found;
    return {
        .billTo = billTo,
        .Naam = BuildSalutation(context, billTo, Formality::Formal).name,
        .Adres = card["ADRES"].toString(),
        .PCPlaats = card["POSTCODE"].toString() + "  " + card["PLAATS"].toString(),
        .Patient = BuildSalutation(context, relation, Formality::Formal).name,
    };
}

InvoiceNr SubAddInvoice(Context& context, const NewInvoice& invoice) {
    try {
        const InvoiceAddress address = SubInvoiceAddress(context, invoice.relation);
        const qint64 tag = invoice.tag * 10'000LL + invoice.date.month() * 100LL + invoice.date.day();
        return context.gcnMain.insert("Tbl_FactuurKop", {{"Relatie", address.billTo},
                                                         {"RelatieLev", invoice.relation},
                                                         {"Periode", invoice.period},
                                                         {"Omschrijving", invoice.description},
                                                         {"Naam", address.Naam},
                                                         {"Adres", address.Adres},
                                                         {"PC_Woonplaats", address.PCPlaats},
                                                         {"Patient", address.Patient},
                                                         {"Filiaal", invoice.branch},
                                                         {"Statusnr", InvoiceStatus::Proposal},
                                                         {"DatumAanmaning", invoice.date},
                                                         {"AfspraakNr", tag}});
    } catch (const Error& error) {
        throw Error("Er is een fout onstaan in de module SubAddInvoice met onderstaande melding. Mocht dit vaker "
                    "voorkomen, geef dit dan door aan de leverancier\n" +
                    describe(error));
    }
}

Fields InvoiceLine::fields() const {
    return {{"DetailID", DetailID}, {"Productcode", product},    {"Consultant", description},
            {"DatumConsult", date}, {"Aantal", quantity},        {"Tarief", price},
            {"per", unit},          {"KostprijsFac", costPrice}, {"BTW", vatPercentage},
            {"fadBTWcode", vatCode}};
}

void addInvoiceLine(Database& db, InvoiceNr invoice, const InvoiceLine& line) {
    checkedAmount(line.quantity * line.price);
    Fields fields = line.fields();
    fields.push_back({"factuurnummerD", invoice});
    db.insert("Tbl_FactuurDetail", fields);
}

void SubInvoiceTotals(Database& db, InvoiceNr invoice) {
    const RowSet codes =
        db.select("SELECT fadBTWcode, ifnull(Percentage, 0) AS Percentage, sum(Tarief * Aantal) AS net "
                  "FROM Tbl_FactuurDetail LEFT JOIN Tbl_BTW ON Soort = fadBTWcode "
                  "WHERE factuurnummerD = ? GROUP BY fadBTWcode ORDER BY fadBTWcode",
                  invoice);

    std::array<VatPair, 2> pairs;
    size_t used = 0;
    Decimal total;
    for (const Row& code : codes) {
        const Decimal net = code["net"].toDecimal();
        const Decimal percentage = code["Percentage"].toDecimal();
        const Decimal vat = (net * percentage / 100).rounded(2, Rounding::HalfEven);
        total += net + vat;
        if (percentage.isZero()) continue;
        if (used == pairs.size()) throw Error(TooManyVatCodes);
        pairs.at(used++) = {code["fadBTWcode"].toString(), vat};
    }
    db.update("Tbl_FactuurKop",
              {{"TotaalBedrag", total.rounded(2, Rounding::HalfEven)},
               {"facBTWcode0", pairs[0].code},
               {"facBTWbedrag0", pairs[0].amount},
               {"facBTWcode1", pairs[1].code},
               {"facBTWbedrag1", pairs[1].amount}},
              {{"Factuurnummer", invoice}});
}

void deleteInvoice(Database& db, InvoiceNr invoice) {
    Transaction transaction(db);
    db.execute("DELETE FROM Tbl_FactuurGenDetail WHERE FactuurnummerRun = ?", invoice);
    db.execute("DELETE FROM Tbl_FactuurKop WHERE Factuurnummer = ?", invoice);
    transaction.commit();
}

void ClearConceptDates(Database& db, InvoiceNr invoice) {
    db.execute(
        "UPDATE Tbl_FactuurKop SET Datum = NULL WHERE Statusnr = ? AND Datum IS NOT NULL AND ? IN (0, Factuurnummer)",
        InvoiceStatus::Proposal, invoice);
}

RowSet numberedInvoices(Database& db, Listed which) {
    return db.select("SELECT Factuurnummer, FactuurnummerGen, Datum, Naam FROM Tbl_FactuurKop "
                     "WHERE FactuurnummerGen > 0 AND (? OR Statusnr < ?) ORDER BY FactuurnummerGen",
                     which == Listed::All, InvoiceStatus::Closed);
}

}  // namespace bx
