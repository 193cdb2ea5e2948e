#include "bookkeeping/windows/InvoicePayment.h"

#include "bookkeeping/rules/OpenInvoices.h"
#include "bookkeeping/windows/BookingControls.h"

namespace bx {
namespace {

/// A column that sorts by the text it shows.
Column shown(const char* field, const QString& caption, int width, NumberFormat format = NumberFormat::Plain) {
    return {.caption = caption, .width = width, .format = format, .text = [field, format](const Row& invoice) {
                return displayText(invoice[field], format);
            }};
}

Columns invoiceColumns() {
    return {{"FactuurnummerGen", "Fact. Nr", 90},
            shown("Factuurnummer", "VolgNr", 60),
            shown("Datum", "Datum", 90),
            shown("Bedrag", "Bedrag", 80, NumberFormat::Fixed),
            shown("kosten", "Kosten", 70, NumberFormat::Fixed),
            shown("Betaald", "Betaald", 70, NumberFormat::Fixed),
            shown("Relatie", "Relatie", 60),
            shown("ACHTERNAAM", "Achternaam", 140),
            shown("NAAM", "Voornaam", 100),
            shown("Client", "Cliënt", 140),
            shown("Periode", "Periode", 100),
            shown("Status", "Status", 120)};
}

}  // namespace

std::optional<OpenInvoice> pickOpenInvoice(QWidget* anchor, Database& db, const QString& typed) {
    // After a message the list comes back as it was opened, without what was typed into it.
    for (QString typedSoFar = typed;; typedSoFar.clear()) {
        const PickedRow picked =
            pickRowOrNone(anchor, "ListView1", invoiceColumns(), PayableInvoices(db), {}, typedSoFar);
        if (picked.row) {
            const PrintedNr number = (*picked.row)["FactuurnummerGen"].toLong();
            if (auto invoice = FindPayableInvoice(db, number)) return invoice;
            if (IsPaymentStaged(db, number)) {
                tell(anchor,
                     "Deze factuur heeft u in een vorige sessie al ingeboekt, deze is echter nog niet verwerkt vandaar "
                     "dat deze factuur nog in de lijst staat.\n\nKies een andere factuur uit de lijst, het is te "
                     "adviseren om eerst op Verwerken / sluiten te drukken alvorens verder te gaan!",
                     "Nog niet verwerkte facturen aanwezig", Icon::Critical);
                continue;
            }
        } else if (!picked.noneChosen) {
            return std::nullopt;
        }
        // Also a number that was typed, and that no open invoice begins with.
        warn(anchor,
             "U heeft een factuurnummer ingevoerd welke niet openstaat. Selecteer mbv de 'pull down' knop een juiste "
             "factuur",
             "Verkeerde invoer");
    }
}

QString invoiceNotice(const OpenInvoice& invoice, Decimal proposed) {
    if (!invoice.paid.isZero()) {
        return QString("LET OP: Van deze factuur is reeds € %1 betaald, het bedrag € %2 is het nog te betalen bedrag "
                       "van deze factuur")
            .arg(amountText(invoice.paid), amountText(proposed));
    }
    if (invoice.costs.isZero()) return {};
    return "LET OP: U heeft kosten in rekening gebracht. Indien deze niet betaald zijn dient u het ingeboekte bedrag "
           "te wijzigen, indien wel, druk dan op de knop Saldo Afboeken om het bedrag te verwerken";
}

std::optional<QString> writeOffDifference(QWidget* parent, BookingLine& line, AccountNr account) {
    const auto written = line.writeOff(account);
    if (!written) {
        warn(parent, "Er is geen geen saldo om af te boeken\n\nPas het ontvangen bedrag aan indien nodig",
             "Afboeken niet mogelijk");
        return std::nullopt;
    }
    const QString advice =
        "LET OP: selecteer een kostenrekening in de 4-serie of boek direct op het resultaat in de 8 serie. ";
    if (written == WriteOff::Excess) {
        return advice + "Het verschil wordt Credit geboekt en komt dus ten gunste van het resultaat. Indien u BTW "
                        "plichtig bent is de betreffende BTW boeking ook gemaakt";
    }
    return advice + "Het verschil wordt Debet geboekt en komt dus ten laste van het resultaat\nEventuele afgedragen "
                    "BTW kunt u op deze wijze niet terugvorderen. dit kan alleen met een credit nota";
}

std::optional<QString> leaveInvoiceOpen(QWidget* parent, BookingLine& line) {
    if (line.leaveOpen()) {
        return "Het verschil blijft staan en loopt in de normale factuurcyclus mee. U kunt ook direct een factuur "
               "sturen door de kopie van de factuur uit te draaien in het factuurscherm";
    }
    tell(parent,
         "Er kunnen (nog) geen creditnota's gegenereerd worden, neem contact op met de leverancier als dit vaak "
         "voorkomt!\n\nU dient nu het verschil te boeken mbv 'Saldo Afboeken' en eventueel het verschil over te "
         "maken. Als u deze overmaking boekt kunt u deze debiteren op de rekening waarop u het teveel ontvangen "
         "bedrag op boekt");
    return std::nullopt;
}

}  // namespace bx
