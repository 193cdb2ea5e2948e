#include "relations/rules/Links.h"

#include "relations/rules/Names.h"
#include "relations/rules/Numbers.h"

#include <algorithm>

namespace bx {

RowSet linkedCards(Database& db, RelationNr relation, LinkRole role) {
    return db.select(
        "SELECT Tbl_ADRES.*, SoortKoppeling FROM Tbl_KoppelAdres "
        "JOIN Lkp_Koppelsoort ON KoppelSoort = SoortKoppeling JOIN Tbl_ADRES ON adresnummer = AdresNummerNaar "
        "WHERE AdresNummerVan = ? AND LinkCode = ? ORDER BY Tbl_KoppelAdres.rowid",
        relation, role == LinkRole::Billing ? "fac" : "doc");
}

std::optional<RelationNr> firstLinkedCard(Database& db, RelationNr relation, LinkRole role) {
    const RowSet cards = linkedCards(db, relation, role);
    return cards.isEmpty() ? std::nullopt : std::optional(cards[0]["adresnummer"].toInt());
}

RowSet linksOf(Database& db, RelationNr relation) {
    const QString half =
        "SELECT %1 AS R, SoortKoppeling, Tbl_ADRES.* FROM Tbl_KoppelAdres JOIN Tbl_ADRES ON adresnummer = %2 "
        "WHERE %3 = ?";
    const QString sql = half.arg("0", "AdresNummerNaar", "AdresNummerVan") + " UNION " +
                        half.arg("1", "AdresNummerVan", "AdresNummerNaar") + " ORDER BY adresnummer";

    RowSet links({"Naam", "R", "Click", "SEL", "Soort", "AdresTxt"});
    for (const Row& other : db.select(sql, relation, relation)) {
        const QString kind = other["SoortKoppeling"].toString();
        const QString words =
            other["R"].toBool() ? kind + " van: " + listName(other) : listName(other) + ": is " + kind;
        links.append({words, other["R"], other["adresnummer"], relation, kind, addressLine(other)});
    }
    std::stable_sort(links.begin(), links.end(), [](const Row& a, const Row& b) {
        const char* column = a["R"] == b["R"] ? "Naam" : "R";
        return compareValues(a[column], b[column]) < 0;
    });
    return links;
}

Link linkIn(const Row& row) {
    Link link{row["SEL"].toInt(), row["Click"].toInt(), row["Soort"].toString()};
    if (row["R"].toBool()) std::swap(link.from, link.to);
    return link;
}

QString addressLine(const Row& card) {
    return card["ADRES"].toString() + " " + card["POSTCODE"].toString() + " " + card["PLAATS"].toString();
}

QStringList linkKinds(Database& db) {
    QStringList kinds;
    for (const Row& row : db.select("SELECT KoppelSoort FROM Lkp_Koppelsoort ORDER BY KoppelSoort COLLATE NAMES")) {
        kinds << row[0].toString();
    }
    return kinds;
}

RowSet linkCandidates(Database& db) {
    return db.select(
        "SELECT ACHTERNAAM, ifnull(VOORNAAM, '') || ' ' || ifnull(VOEG, '') AS Naam, ADRES, POSTCODE, PLAATS, "
        "adresnummer FROM Tbl_ADRES ORDER BY name_key(ACHTERNAAM), adresnummer");
}

bool addLink(Database& db, const Link& link) {
    if (db.exists(
            "SELECT 1 FROM Tbl_KoppelAdres WHERE AdresNummerVan = ? AND AdresNummerNaar = ? AND SoortKoppeling = ?",
            link.from, link.to, link.kind)) {
        return false;
    }
    db.insert("Tbl_KoppelAdres",
              {{"AdresNummerVan", link.from}, {"AdresNummerNaar", link.to}, {"SoortKoppeling", link.kind}});
    return true;
}

void deleteLink(Database& db, const Link& link) {
    db.execute("DELETE FROM Tbl_KoppelAdres WHERE AdresNummerVan = ? AND AdresNummerNaar = ? AND SoortKoppeling = ?",
               link.from, link.to, link.kind);
}

void copyCardParts(Database& db, const Row& source, const QList<RelationNr>& targets, CardParts parts) {
    Fields fields;
    const auto take = [&](std::initializer_list<const char*> columns) {
        for (const char* column : columns) fields.push_back({column, source[column]});
    };
    if (parts.address) take({"ADRES", "POSTCODE", "PLAATS", "LAND", "adres2", "postcode2", "plaats2", "land2"});
    if (parts.branch) take({"Filiaal"});
    if (parts.flags) take({"opnemen", "Verwijderen"});

    Transaction transaction(db);
    for (const RelationNr target : targets) {
        db.update("Tbl_ADRES", fields, {{"adresnummer", target}});
        if (parts.numbers) replaceNumbers(db, source["adresnummer"].toInt(), target);
    }
    transaction.commit();
}

}  // namespace bx
