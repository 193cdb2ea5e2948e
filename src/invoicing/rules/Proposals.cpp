#include "invoicing/rules/Proposals.h"

#include "core/rules/MasterTables.h"
#include "invoicing/rules/Placeholders.h"
#include "platform/Locale.h"
#include "platform/Text.h"
#include "relations/rules/Cards.h"

namespace bx {
namespace {

Row existingCard(Database& db, RelationNr relation) {
    const std::optional<Row> card = readCard(db, relation);
    if (!card) throw InputError("Kies eerst de relatie voor wie de factuur is");
    return *card;
}

QString clientName(Database& db, const Row& card) {
    const Value title = db.scalar("SELECT Aanspreek FROM lkp_Aanspreek WHERE Aanspreekcode = ?", card["Aanspreekcode"]);
    return ComposeName(title.toString(), card["VOORNAAM"].toString(), card["VOEG"].toString(),
                       card["ACHTERNAAM"].toString());
}

}  // namespace

InvoiceDraft newProposal(Context& context, RelationNr relation) {
    const Row card = existingCard(context.gcnMain, relation);
    const InvoiceAddress address = SubInvoiceAddress(context, relation);
    const QString client = clientName(context.gcnMain, card);
    const bool onLastDate = context.ReadIni("Defaults", "LastInvoiceDate", "0") != "0";
    return {context.gcnMain,
            {{"Relatie", address.billTo},
             {"RelatieLev", relation},
             {"Naam", address.Naam},
             {"Adres", address.Adres},
             {"PC_Woonplaats", address.billTo == relation ? trimmedLeft(address.PCPlaats) : address.PCPlaats},
             {"Patient", client},
             {"Omschrijving", fOpmerking(context, client, card)},
             {"Filiaal", card["Filiaal"].toString()},
             {"DatumAanmaning", onLastDate ? context.gdatInvoiceDate : context.today()},
             {"Periode", monthName(context.today().month())},
             {"Statusnr", InvoiceStatus::Proposal},
             {"TotaalBedrag", 0},
             {"facBTWcode0", ""},
             {"facBTWbedrag0", 0},
             {"facBTWcode1", ""},
             {"facBTWbedrag1", 0}}};
}

bool hasIncompleteBillingCard(Database& db, const InvoiceDraft& invoice) {
    if (invoice["Relatie"] == invoice["RelatieLev"]) return false;
    const Row card = existingCard(db, invoice["Relatie"].toInt());
    return std::ranges::any_of(std::array{"ADRES", "POSTCODE", "PLAATS"},
                               [&](const char* column) { return isBlank(card[column].toString()); });
}

QString fOpmerking(const Context& context, const QString& client, const Row& card) {
    const QStringList born{card["GebDag"].toString(), card["GebMnd"].toString(), card["GebJr"].toString()};
    const QStringList values{client, born.join("").isEmpty() ? QString() : born.join('-'),
                             card["VerzekeringsNummer"].toString()};
    QString description;
    for (const int number : {1, 2, 3}) {
        const QString text = context.ReadIni("Factuur", QString("omschrijving%1").arg(number), "", AppFile::Factuur);
        bool dropped = text.isEmpty();
        const QString line = fillPlaceholders(text, [&](int digit) {
            QString value = values.value(digit - 1);
            dropped = dropped || value.isEmpty();
            return value;
        });
        if (!dropped) description += (number == 1 ? "" : CrLf) + line;
    }
    return description;
}

InvoiceDraft storeForAppointment(Database& db, InvoiceDraft proposal, const InvoicedAppointment& appointment) {
    Transaction transaction(db);
    proposal.set({{"AfspraakNr", appointment.ConsultID},
                  {"DatumAanmaning", appointment.date},
                  {"Periode", monthName(appointment.date.month())}});
    proposal.save();

    const RowSet products = currentProducts(db);
    if (const Row* product = appointment.hasProduct() ? products.find("Productcode", appointment.product) : nullptr) {
        InvoiceLine line = withProduct({.date = appointment.date, .quantity = appointment.quantity}, *product);
        line.unit = appointment.unit;
        if (!appointment.description.isEmpty()) line.description = appointment.description;
        proposal.storeLine(line);
        proposal.saveWithTotals();
    }
    transaction.commit();
    return proposal;
}

InvoiceLine withProduct(InvoiceLine line, const Row& product) {
    line.product = product["Productcode"].toString();
    line.description = product["Omschrijving"].toString();
    line.price = product["Tarief"].toDecimal();
    line.unit = product["Per"].toString();
    line.costPrice = product["Kostprijs"].toDecimal().rounded(2, Rounding::HalfAwayFromZero);
    line.vatPercentage = product["BTW"].toDecimal();
    line.vatCode = product["fpBTWcode"].toString();
    return line;
}

bool productExists(Database& db, const QString& code) {
    return db.exists("SELECT 1 FROM Tbl_FinProducten WHERE Productcode = ?", code);
}

RowSet billingCandidates(Database& db, RelationNr relation) {
    RowSet cards = db.select(
        "SELECT ACHTERNAAM, ltrim(ifnull(VOORNAAM, '') || ' ' || ifnull(VOEG, '')) AS Naam, ADRES, POSTCODE, PLAATS, "
        "adresnummer FROM Tbl_ADRES WHERE adresnummer IN ("
        "SELECT AdresNummerNaar FROM Tbl_KoppelAdres WHERE AdresNummerVan = ?1 UNION "
        "SELECT AdresNummerVan FROM Tbl_KoppelAdres WHERE AdresNummerNaar = ?1) "
        "ORDER BY ACHTERNAAM COLLATE NAMES, Naam COLLATE NAMES, adresnummer",
        relation);
    const Row own = existingCard(db, relation);
    cards.append({own["ACHTERNAAM"], QString(own["VOORNAAM"].toString() + ", " + own["VOEG"].toString()), own["ADRES"],
                  own["POSTCODE"], own["PLAATS"], relation});
    return cards;
}

void billTo(Context& context, InvoiceDraft& invoice, const Row& candidate) {
    const RelationNr relation = candidate["adresnummer"].toInt();
    invoice.set({{"Relatie", relation},
                 {"Naam", BuildSalutation(context, relation, Formality::Formal).name},
                 {"Adres", candidate["ADRES"].toString()},
                 {"PC_Woonplaats", QString(candidate["POSTCODE"].toString() + " " + candidate["PLAATS"].toString())}});
}

}  // namespace bx
