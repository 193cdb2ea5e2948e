#include "platform/Text.h"
#include "relations/rules/Names.h"
#include "relations/rules/Numbers.h"
#include "reports/rules/Exports.h"

// The export has name rules of its own: unlike BuildSalutation() it leaves the infix of a name line in lower case and
// ends a salutation without a comma. Mail-merge documents rely on that.

namespace bx {
namespace {

enum class Tone { Formal, Casual };

struct Addressed {
    QString opening;
    QString name;
    QString salutation;
};

/// `suffix` picks the columns of the main ("") or the related person ("rel").
Addressed address(const Row& card, const QString& suffix, Tone tone, const RowSet& titles) {
    const auto text = [&](const char* column) { return card[column + suffix].toString(); };
    const QString surname = joinWords(text("VOEG"), text("ACHTERNAAM"));
    if (tone == Tone::Casual && !text("VOORNAAM").isEmpty()) {
        return {"Beste ", joinWords(text("VOORNAAM"), surname), text("VOORNAAM")};
    }
    const Row* title = titles.find("Aanspreekcode", text("Aanspreekcode"));
    if (!title) {
        throw Error(
            QString("De aanhef van relatie %1 staat niet in de stamgegevens").arg(card["adresnummer"].toString()));
    }
    const QString initials = text("initiaal") == "." ? QString() : trimmedLeft(text("initiaal"));
    const QString words = (*title)["AanhefTekst"].toString();
    return {"Geachte ", joinWords(joinWords((*title)["Aanspreek"].toString(), initials), surname),
            words.isEmpty() ? QString() : words + " " + joinWords(Capitalise(text("VOEG")), text("ACHTERNAAM"))};
}

/// The name line, the attention line and the salutation.
Values nameColumns(const Row& card, Tone tone, const RowSet& titles, const QString& generalSalutation) {
    constexpr int AttentionLine = 3;
    const int link = card["KoppelReleatie"].toInt();
    const QString linkText = card["KoppelTekst"].toString();
    const Addressed first = address(card, "", tone, titles);
    const Addressed second = link == 0 ? Addressed{first.opening} : address(card, "rel", tone, titles);

    QStringList parts{first.salutation, second.salutation};
    parts.removeAll(QString());
    const QString salutation = parts.isEmpty() ? generalSalutation : second.opening + parts.join(" " + linkText + " ");
    const QString related = linkText + " " + second.name;
    if (link == 0) return {first.name, "", salutation};
    if (link == AttentionLine) return {first.name, related, salutation};
    return {link > 0 && link < AttentionLine ? QString(first.name + " " + related) : QString(), "", salutation};
}

}  // namespace

Csv addressExport(Context& context) {
    Database& db = context.gcnMain;
    const RowSet titles = db.select("SELECT * FROM lkp_Aanspreek");
    const QString general = context.ReadIni("Rapporten", "Aanhef", "Geachte heer, mevrouw");
    Csv csv;
    csv.WriteCsvRow({"Naam officieel", "Tav officieel", "Aanhef officieel", "Naam casual", "Tav casual",
                     "Aanhef Casual", "Straat", "Postcode", "Plaats", "Land", "Adresnummer", "Aanspreekcode 1",
                     "Aanspreekcode 2", "e-mail adres"});
    for (const Row& card :
         db.select("SELECT a.*, KoppelTekst FROM Tbl_ADRES a JOIN Lkp_Koppel ON Koppelcode = KoppelReleatie "
                   "WHERE opnemen ORDER BY adresnummer")) {
        Values line = nameColumns(card, Tone::Formal, titles, general);
        std::ranges::copy(nameColumns(card, Tone::Casual, titles, general), std::back_inserter(line));
        for (const char* column :
             {"ADRES", "POSTCODE", "PLAATS", "LAND", "adresnummer", "Aanspreekcode", "AanspreekcodeRel"}) {
            line.push_back(card[column]);
        }
        std::ranges::copy(mailAddresses(db, card["adresnummer"].toInt()), std::back_inserter(line));
        csv.WriteCsvRow(line);
    }
    return csv;
}

}  // namespace bx
