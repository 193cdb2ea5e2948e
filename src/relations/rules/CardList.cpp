#include "relations/rules/CardList.h"

#include "platform/Text.h"

#include <QSet>

namespace bx {
namespace {

QString conditionOf(AddressFilter filter) {
    if (filter == AddressFilter::All) return "1";
    return filter == AddressFilter::Current ? "opnemen <> 0" : "opnemen = 0";
}

}  // namespace

void CardList::load(AddressFilter filter, RelationNr kept) {
    const RowSet rows = db_.select("SELECT adresnummer FROM Tbl_ADRES WHERE " + conditionOf(filter) +
                                       " OR adresnummer = ? "
                                       "ORDER BY name_key(ACHTERNAAM), name_key(VOORNAAM), adresnummer",
                                   kept);
    filter_ = filter;
    cards_.clear();
    for (const Row& row : rows) cards_ << row[0].toInt();
}

RelationNr CardList::find(const QString& column, const QString& text, int from) const {
    QSet<RelationNr> matches;
    if (isCardNumber(column)) {
        matches << text.toInt();
    } else {
        const QString sql = "SELECT adresnummer FROM Tbl_ADRES WHERE instr(name_key(%1), ?) = 1";
        for (const Row& row : db_.select(sql.arg(db_.quotedColumn("Tbl_ADRES", column)), nameKey(text))) {
            matches << row[0].toInt();
        }
    }
    for (int position = from; position < size(); ++position) {
        if (matches.contains(at(position))) return at(position);
    }
    return 0;
}

bool isCardNumber(const QString& column) {
    return sameText(column, u"adresnummer");
}

RowSet clientList(Database& db, AddressFilter filter) {
    return db.select("SELECT ACHTERNAAM AS Achternaam, ifnull(VOORNAAM, '') || ' ' || ifnull(VOEG, '') AS Naam, "
                     "ACHTERNAAMrel AS Achternaam_2, ifnull(VOORNAAMrel, '') || ' ' || ifnull(VOEGrel, '') AS Naam_2, "
                     "ADRES AS Adres, POSTCODE AS PC, PLAATS AS Plaats, adresnummer AS Nr, "
                     "CASE WHEN opnemen THEN 'Actueel' ELSE 'Oud' END AS Status FROM Tbl_ADRES WHERE " +
                     conditionOf(filter) + " ORDER BY name_key(ACHTERNAAM), adresnummer");
}

}  // namespace bx
