#include "relations/rules/ImportDoubles.h"

#include "relations/rules/Cards.h"

namespace bx {
namespace {

RowSet noDoubles() {
    return RowSet({"likeness", "Nr", "Naam1", "Voornaam", "Voeg", "Achternaam", "Straat", "PC", "Plaats", "eMail"});
}

/// The condition that a column holds the next bound value.
QString same(const QString& column) {
    return column + " = ? COLLATE NAMES";
}

QString other(const QString& column) {
    return QString("(%1 IS NULL OR %1 <> ? COLLATE NAMES)").arg(column);
}

QStringList comparisonCaptions(bool firm) {
    const QString captions = firm ? "Firma Voornaam_2 Voeg_2 Achternaam_2 Aanhef_2 Initiaal ADRES POSTCODE plaats LAND"
                                  : "Firma Voornaam Voeg Achternaam Aanhef initiaal Straat Postcode plaats Land";
    return (captions + " eMail Telefoon GSM Informatie GebDag GebMnd GebJr").split(u' ');
}

}  // namespace

RowSet findDoubles(Database& db, const ImportedCard& imported) {
    RowSet doubles = noDoubles();
    const auto search = [&](Likeness likeness, const QString& select, const QStringList& conditions,
                            std::initializer_list<ImportField> fields) {
        Values values;
        for (const ImportField field : fields) values.emplace_back(imported[field]);
        const QString sql = QString("SELECT ?, a.adresnummer, %1 WHERE %2 ORDER BY a.adresnummer");
        for (const Row& hit : db.select(sql.arg(select, conditions.join(" AND ")), likeness, values)) {
            doubles.append(hit);
        }
    };
    const QString person = "'', VOORNAAM, VOEG, ACHTERNAAM, ADRES, POSTCODE, PLAATS, '' FROM Tbl_ADRES a";
    const QString mailbox = "'', VOORNAAM, VOEG, ACHTERNAAM, ADRES, POSTCODE, PLAATS, communicatienummer "
                            "FROM Tbl_ADRES a JOIN Tbl_AdressenTel t ON t.Adresnummer = a.adresnummer";
    const QString firm = "ACHTERNAAM, VOORNAAMrel, VOEGrel, ACHTERNAAMrel, ADRES, '', '', '' FROM Tbl_ADRES a";
    const QString contact =
        "ACHTERNAAM, VOORNAAMrel, VOEGrel, ACHTERNAAMrel, ADRES, POSTCODE, PLAATS, '' FROM Tbl_ADRES a";
    const QString firmElsewhere = "ACHTERNAAM, '', '', '', ADRES, '', '', '' FROM Tbl_ADRES a";

    using enum ImportField;
    using enum Likeness;
    search(Match, person, {same("VOORNAAM"), same("ACHTERNAAM"), same("ADRES")}, {FirstName, Surname, Street});
    search(Match, mailbox, {same("communicatienummer")}, {Email});
    search(Match, firm, {same("ACHTERNAAM"), same("ADRES")}, {Firm, Street});
    search(Likely, contact, {same("VOORNAAMrel"), same("ACHTERNAAMrel"), same("ADRES")}, {FirstName, Surname, Street});
    search(Likely, person, {same("VOORNAAM"), same("ACHTERNAAM"), other("ADRES")}, {FirstName, Surname, Street});
    search(MayBe, person, {other("VOORNAAM"), same("ACHTERNAAM"), other("ADRES")}, {FirstName, Surname, Street});
    search(Match, firmElsewhere, {same("ACHTERNAAM"), other("ADRES")}, {Firm, Street});
    return doubles;
}

RowSet doublesLegend() {
    using enum Likeness;
    const char* equal = "Gelijk";
    const char* second = "Naam2 Gelijk";
    RowSet legend = noDoubles();
    legend.append({Match, "Match", "", equal, "", equal, equal, "", "", ""});
    legend.append({Match, "Match", "", "", "", "", "", "", "", equal});
    legend.append({Match, "Match", equal, "", "", "", equal, "", "", ""});
    legend.append({Likely, "Likely", "Naam1 met:", second, "", second, second, "", "", ""});
    legend.append({Likely, "Likely", "", equal, "", equal, "", "", "", ""});
    legend.append({MayBe, "May be", "", "", "", equal, "", "", "", ""});
    legend.append({MayBe, "May be", equal, "", "", "", "", "", "", ""});
    return legend;
}

Comparison compareWithCard(Database& db, RelationNr relation, const ImportedCard& imported,
                           const ImportDefinition& definition) {
    const Row card = readDouble(db, relation);
    const auto stored = [&](ImportField field) {
        if (const auto kind = definition.numberKindOf(field)) {
            return db.scalar("SELECT communicatienummer FROM Tbl_AdressenTel "
                             "WHERE Adresnummer = ? AND omschrijving = ? ORDER BY rowid",
                             relation, *kind);
        }
        const Value& value = card[imported.columnOf(field)];
        if (field != ImportField::Salutation) return value;
        return db.scalar("SELECT Aanspreek FROM lkp_Aanspreek WHERE Aanspreekcode = ?", value);
    };

    Comparison comparison{RowSet({"field", "caption", "stored", "imported"}), card["opnemen"].toBool()};
    const QStringList captions = comparisonCaptions(imported.isFirm());
    for (int index = imported.isFirm() ? 0 : 1; index < ImportFieldCount; ++index) {
        const auto field = static_cast<ImportField>(index);
        comparison.fields.append({field, captions[index], stored(field).toString(), imported[field]});
    }
    return comparison;
}

bool bringsNews(const Row& compared) {
    return !compared["imported"].toString().isEmpty() && compared["imported"] != compared["stored"];
}

Row readDouble(Database& db, RelationNr relation) {
    if (auto card = readCard(db, relation)) return *card;
    throw Error(QString("Cliëntkaart %1 bestaat niet meer").arg(relation));
}

}  // namespace bx
