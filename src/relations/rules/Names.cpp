#include "relations/rules/Names.h"

#include "platform/Text.h"

namespace bx {
namespace {

/// Tbl_ADRES.KoppelReleatie
enum class RelatedPerson { None = 0, Partner = 1, FamilyMember = 2, Contact = 3 };

struct Addressee {
    QString opening;
    QString name;
    QString greeting;
};

Row titleOf(Database& db, const Value& code) {
    const auto title = db.selectFirst("SELECT Aanspreek, AanhefTekst FROM lkp_Aanspreek WHERE Aanspreekcode = ?", code);
    if (!title) throw Error("De aanhef met code " + code.toString() + " komt niet voor in de lijst.");
    return *title;
}

/// The columns of the related person are those of the main person with a `suffix`.
Addressee addressee(Database& db, const Row& card, const QString& suffix, Formality formality) {
    const auto text = [&](const char* column) { return card[column + suffix].toString(); };
    const QString firstName = text("VOORNAAM");
    const QString surname = text("ACHTERNAAM");
    QString infix = text("VOEG");
    if (formality == Formality::Informal && !firstName.isEmpty()) {
        return {"Beste ", joinWords(joinWords(firstName, trimmedLeft(infix)), surname), firstName};
    }

    infix = Capitalise(infix);
    const QString initials = text("initiaal") == "." ? QString() : text("initiaal");
    const Row title = titleOf(db, card["Aanspreekcode" + suffix]);
    const QString word = title["AanhefTekst"].toString();
    return {"Geachte ", joinWords(joinWords(title["Aanspreek"].toString(), joinWords(initials, infix)), surname),
            word.isEmpty() ? QString() : word + " " + joinWords(infix, surname)};
}

QString nameLines(RelatedPerson kind, const QString& main, const QString& linkWord, const QString& related) {
    switch (kind) {
        case RelatedPerson::None: return main;
        case RelatedPerson::Partner:
        case RelatedPerson::FamilyMember: return main + " " + linkWord + " " + related;
        case RelatedPerson::Contact: return main + CrLf + linkWord + " " + related;
    }
    return {};
}

}  // namespace

QString joinWords(const QString& left, const QString& right) {
    return trimmedLeft(left + " " + right);
}

QString Capitalise(const QString& text) {
    const QString first = firstCharacter(text);
    return trimmedLeft(first.toUpper() + text.sliced(first.size()));
}

QString ComposeName(const QString& title, const QString& firstName, const QString& infix, const QString& surname) {
    return joinWords(title, joinWords(firstName, joinWords(Capitalise(infix), surname)));
}

Salutation BuildSalutation(Context& context, RelationNr relation, Formality formality, const QString& fallback) {
    Database& db = context.gcnMain;
    const auto card =
        db.selectFirst("SELECT Tbl_ADRES.*, KoppelTekst FROM Tbl_ADRES JOIN Lkp_Koppel ON KoppelReleatie = Koppelcode "
                       "WHERE adresnummer = ?",
                       relation);
    if (!card) return {};

    const auto kind = (*card)["KoppelReleatie"].toCode<RelatedPerson>();
    const QString linkWord = (*card)["KoppelTekst"].toString();
    const Addressee main = addressee(db, *card, "", formality);
    const Addressee related = kind == RelatedPerson::None ? Addressee() : addressee(db, *card, "rel", formality);

    QStringList greetings{main.greeting, related.greeting};
    greetings.removeAll(QString());
    QString aanhef = fallback;
    if (!greetings.isEmpty()) {
        aanhef = (kind == RelatedPerson::None ? main : related).opening + greetings.join(" " + linkWord + " ");
    } else if (fallback.isEmpty()) {
        aanhef = context.ReadIni("Rapporten", "Aanhef", "Geachte heer, mevrouw");
    }
    return {nameLines(kind, main.name, linkWord, related.name), aanhef + ","};
}

QString listName(const Row& card) {
    return joinWords(card["ACHTERNAAM"].toString() + ",",
                     joinWords(card["VOORNAAM"].toString(), card["VOEG"].toString()));
}

QString fullName(const Row& card) {
    return joinWords(card["VOORNAAM"].toString(), joinWords(card["VOEG"].toString(), card["ACHTERNAAM"].toString()));
}

QString initialsOf(const QString& firstNames, qsizetype length) {
    if (firstNames.isEmpty()) return {};
    QString initials;
    for (const QString& name : firstNames.split(u' ')) {
        const QString initial = (initials.isEmpty() ? "" : " ") + firstCharacter(name) + ".";
        if (initials.size() + initial.size() > length) break;
        initials += initial;
    }
    return initials;
}

}  // namespace bx
