#include "relations/rules/Numbers.h"

#include "platform/Text.h"

namespace bx {
namespace {

QString fitting(Database& db, const QString& number) {
    return leftWhole(number, db.maxLength("Tbl_AdressenTel", "communicatienummer"));
}

bool unlessDuplicate(const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const DatabaseError& error) {
        if (!error.isDuplicate()) throw;
        return false;
    }
}

}  // namespace

RowSet readNumbers(Database& db, RelationNr relation) {
    return db.select("SELECT communicatienummer AS Nummer, omschrijving AS Omschrijving FROM Tbl_AdressenTel "
                     "WHERE Adresnummer = ? ORDER BY omschrijving COLLATE NAMES, rowid",
                     relation);
}

QStringList numberKinds(Database& db) {
    QStringList kinds;
    for (const Row& row : db.select("SELECT Tekst FROM Lkp_Communicatie ORDER BY Volgnr, Tekst")) {
        kinds << row[0].toString();
    }
    return kinds;
}

bool addNumber(Database& db, RelationNr relation, const ContactNumber& number) {
    return unlessDuplicate([&] {
        db.insert("Tbl_AdressenTel", {{"Adresnummer", relation},
                                      {"communicatienummer", fitting(db, number.number)},
                                      {"omschrijving", number.kind}});
    });
}

QStringList addNumbers(Database& db, RelationNr relation, const std::vector<ContactNumber>& numbers) {
    Transaction transaction(db);
    QStringList doubles;
    for (const ContactNumber& number : numbers) {
        if (!number.number.isEmpty() && !addNumber(db, relation, number)) doubles << number.number;
    }
    transaction.commit();
    return doubles;
}

bool changeNumber(Database& db, RelationNr relation, const QString& stored, const ContactNumber& number) {
    return unlessDuplicate([&] {
        db.update("Tbl_AdressenTel",
                  {{"communicatienummer", fitting(db, number.number)}, {"omschrijving", number.kind}},
                  {{"Adresnummer", relation}, {"communicatienummer", stored}});
    });
}

void deleteNumber(Database& db, RelationNr relation, const QString& number) {
    db.execute("DELETE FROM Tbl_AdressenTel WHERE Adresnummer = ? AND communicatienummer = ?", relation, number);
}

void replaceNumbers(Database& db, RelationNr source, RelationNr target) {
    if (source == target) return;  // a card can be linked to itself
    Transaction transaction(db);
    db.execute("DELETE FROM Tbl_AdressenTel WHERE Adresnummer = ?", target);
    db.execute("INSERT INTO Tbl_AdressenTel (Adresnummer, communicatienummer, omschrijving) "
               "SELECT ?, communicatienummer, omschrijving FROM Tbl_AdressenTel WHERE Adresnummer = ? ORDER BY rowid",
               target, source);
    transaction.commit();
}

QStringList mailAddresses(Database& db, RelationNr relation) {
    QStringList numbers;
    for (const Row& row : readNumbers(db, relation)) numbers << row["Nummer"].toString();
    return numbers.filter("@");
}

QString mailRecipients(const Context& context, const QStringList& addresses) {
    if (addresses.isEmpty()) return {};
    const QString separator = context.ReadIni("Defaults", "EmailSeparator", ";");
    return addresses.join(separator) + separator;
}

}  // namespace bx
