#include "relations/rules/Cards.h"

#include "platform/Text.h"

namespace bx {

std::optional<Row> readCard(Database& db, RelationNr relation) {
    return db.selectFirst("SELECT * FROM Tbl_ADRES WHERE adresnummer = ?", relation);
}

Row newCard(Context& context) {
    Row card = context.gcnMain.emptyRow("Tbl_ADRES");
    for (const char* flag : {"LS", "AdrsAchternm", "selectie", "Verwijderen"}) card.set(flag, false);
    for (const char* flag : {"Formeel", "Geachte", "opnemen"}) card.set(flag, true);
    for (const char* code : {"Aanspreekcode", "AanspreekcodeRel", "KoppelReleatie"}) card.set(code, 0);
    card.set("Filiaal", nullIfEmpty(context.gstrDefaultPraktijk));
    return card;
}

Row copyOfCard(Context& context, const Row& source) {
    Row card = newCard(context);
    for (const char* column :
         {"VOEG", "ACHTERNAAM", "ADRES", "POSTCODE", "PLAATS", "LAND", "Informatie", "Filiaal", "VerzekeringsNummer"}) {
        card.set(column, source[column]);
    }
    return card;
}

RelationNr saveCard(Database& db, const Row& card, const Row& stored) {
    const Value& number = card["adresnummer"];
    if (number.isNull()) return db.insert("Tbl_ADRES", card.fields());
    db.update("Tbl_ADRES", card.changedFrom(stored), {{"adresnummer", number}});
    return number.toInt();
}

SavedCard saveCard(Database& db, const Row& card, const Row& stored, const std::vector<ContactNumber>& numbers) {
    Transaction transaction(db);
    SavedCard saved{saveCard(db, card, stored)};
    saved.doubles = addNumbers(db, saved.relation, numbers);
    transaction.commit();
    return saved;
}

CardCheck checkCard(const Row& card) {
    const auto isEmpty = [&](const char* column) { return isBlank(card[column].toString()); };
    const auto missing = [&](std::initializer_list<const char*> columns, const QString& consequence) {
        QString lines;
        for (const char* column : columns) {
            if (isEmpty(column)) lines += QString("Het veld %1 is niet gevuld, %2\n").arg(column, consequence);
        }
        return lines;
    };
    CardCheck check{
        missing({"ACHTERNAAM", "filiaal"}, "dit is een verplicht veld en dient derhalve ingevuld te worden"),
        missing({"ADRES", "POSTCODE", "PLAATS"}, "dit is geen verplicht veld maar u kunt hiermee geen post versturen")};
    if (!isEmpty("ACHTERNAAMrel") && card["KoppelReleatie"].toInt() == 0) {
        check.warnings += "U heeft een gerelateerde naam ingevoerd zonder het koppelveld een waarde te geven\n";
    }
    return check;
}

bool isExistingDate(const QString& day, const QString& month, const QString& year) {
    // Of a two-digit year it matters only whether it is a leap year.
    return QDate::isValid(year.toInt() + (year.size() <= 2 ? 2000 : 0), month.toInt(), day.toInt());
}

QString postalAddress(const Row& card) {
    return card["ADRES"].toString() + CrLf + card["POSTCODE"].toString() + " " + card["PLAATS"].toString();
}

QString addressLabel(Context& context, RelationNr relation, Formality formality) {
    const auto card = readCard(context.gcnMain, relation);
    if (!card) return {};
    const auto [name, aanhef] = BuildSalutation(context, relation, formality);
    return QStringList{name, postalAddress(*card), (*card)["LAND"].toString(), "", aanhef}.join(CrLf);
}

RowSet salutationCodes(Database& db) {
    return db.select("SELECT Aanspreekcode, Aanspreek FROM lkp_Aanspreek ORDER BY Aanspreekcode");
}

RowSet relatedPersonKinds(Database& db) {
    return db.select("SELECT Koppelcode, OmschrijvingKoppel FROM Lkp_Koppel ORDER BY Koppelcode");
}

}  // namespace bx
