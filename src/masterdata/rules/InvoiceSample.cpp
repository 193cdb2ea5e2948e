#include "masterdata/rules/InvoiceSample.h"

#include "invoicing/rules/Placeholders.h"
#include "invoicing/rules/PrintRows.h"

namespace bx {
namespace {

constexpr char LetterheadKey[] = "standard";
constexpr int SampleDays = 14;

}  // namespace

Letterhead readLetterhead(Database& db) {
    const Row row =
        db.selectFirst("SELECT * FROM Scr_Logo WHERE Report = ?", LetterheadKey).value_or(db.emptyRow("Scr_Logo"));
    return {row["Footer"].toString(), row["Header"].toString(), row["DetailTxt1"].toString(),
            row["DetailTxt2"].toString()};
}

void storeLetterhead(Database& db, const Letterhead& letterhead) {
    Transaction transaction(db);
    db.execute("INSERT OR IGNORE INTO Scr_Logo (Report) VALUES (?)", LetterheadKey);
    db.execute("UPDATE Scr_Logo SET Footer = ?, Header = ?, DetailTxt1 = ?, DetailTxt2 = ? WHERE Report = ?",
               letterhead.Footer, letterhead.Header, letterhead.DetailTxt1, letterhead.DetailTxt2, LetterheadKey);
    transaction.commit();
}

QString fSampleInvoiceText(Database& db, const QStringList& lines) {
    const QString account =
        db.scalar("SELECT PraktijkRekening FROM tbl_PraktijkAdres WHERE Standaard ORDER BY AgendacodePt").toString();
    const QStringList samples{"De heer Bram van Hulsterwijk", "18-12-1963", "AZG 125-41126",
                              QString::number(SampleDays),    account,      "56"};
    return fillPlaceholders(lines.join(u'\n') + u'\n', [&](int digit) { return samples.value(digit - 1); });
}

std::optional<RowSet> sampleInvoiceRows(Database& db) {
    const Value latest = db.scalar("SELECT max(Factuurnummer) FROM Tbl_FactuurKop");
    if (latest.isNull()) return std::nullopt;
    RowSet rows = invoicePrintRows(db, latest.toInt());
    for (Row& row : rows) {
        row.set("OmschrijvingSts", "Voorbeeld");
        row.set("FacuurTxt", "Dit is een voorbeeld van de eerste regels tekst ");
        row.set("dagen", SampleDays);
    }
    return rows;
}

}  // namespace bx
