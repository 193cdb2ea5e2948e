#include "relations/windows/CardCopying.h"

#include "relations/rules/Numbers.h"
#include "relations/windows/dFrmAddKoppel.h"
#include "relations/windows/dFrmKopieAdres.h"

namespace bx {
namespace {

constexpr char CopyTitle[] = "Kopiëren naar nieuw adres";

RelationNr numberOf(const Row& card) {
    return card["adresnummer"].toInt();
}

bool confirmReplacingNumbers(QWidget* parent, Database& db, const Row& card) {
    if (readNumbers(db, numberOf(card)).isEmpty()) {
        tell(parent, "Er zijn geen telefoonnummers in deze cliëntkaart, telefoonnummers worden dus niet gekopieerd.");
        return false;
    }
    return confirm(parent,
                   "Wilt u de telefoonnummers echt kopiëren?\n\nDe telefoonnummers bij de doel adressen worden "
                   "verwijderd en vervangen door de telefoonnummers uit dit adres",
                   "Kopiëren telefoongegevens", Icon::Exclamation);
}

}  // namespace

NewCard askNewCard(QWidget* parent) {
    // The text names the buttons by their captions, "&" and all.
    const QStringList answers{"&Annuleren", "&Nieuwe kaart", "&Kopie"};
    dFrmKopieAdres question(
        parent, "Nieuwe cliëntkaart aanmaken",
        "Wilt u een nieuw adres aanmaken ( toets " + answers[1] +
            ") of wilt u op basis van de huidige adreskaart een kopie maken (toets " + answers[2] +
            ")? \n\n"
            "Bij een kopie worden alle adresgegevens gekopieerd naar een nieuwe adreskaart en kunt u aangeven wat voor "
            "relatie er tussen deze cliënten bestaat.\n"
            "Dit is met name handig bij cliënten die hetzelfde adres delen.",
        answers);
    return static_cast<NewCard>(question.ask());
}

bool offerNumbersForCopy(QWidget* parent, Database& db, const Row& source, const Row& copy) {
    if (!confirm(parent, "Wilt u de telefoonnummers ook kopiëren?", CopyTitle)) return false;
    replaceNumbers(db, numberOf(source), numberOf(copy));
    return true;
}

bool offerLinkForCopy(QWidget* parent, Database& db, const Row& source, const Row& copy) {
    if (!confirm(parent, "Wilt u een adreskoppeling aanmaken?\n\n(Dit is zeker aan te raden!)", CopyTitle))
        return false;
    dFrmAddKoppel dialog(parent, db, LinkEnd::of(copy, "NIEUWE NAAM (Nog in te vullen)"), LinkEnd::of(source));
    return dialog.exec() == QDialog::Accepted;
}

std::optional<LinkedCardsChoice> askLinkedCards(QWidget* parent, Database& db, const Row& card) {
    RowSet links = linksOf(db, numberOf(card));
    if (links.isEmpty()) return std::nullopt;
    dFrmKopieAdres dialog(
        parent, "Kopieer naar relatie",
        "Met deze functie voert u de veranderingen door in gerelateerde cliëntkaarten. Dit is met name handig bij "
        "cliënten die hetzelfde adres delen.\n\n"
        "Vink in onderstaande tabel de aan te passen relaties aan. Degenen met eenzelfde adres zijn reeds "
        "geselecteerd. \n"
        "Kies vervolgens welke gegevens moeten worden gekopieerd.\n"
        "Let op: als u telefoongegevens gaat kopiëren worden alle telefoonnummers overschreven in de gerelateerde "
        "kaart, eventuele extra nummers bent u daar dan kwijt!",
        {"&Annuleren", "", "&OK"});
    dialog.offerLinks(std::move(links), addressLine(card));
    if (dialog.ask() == 0) return std::nullopt;
    return LinkedCardsChoice{dialog.tickedCards(), dialog.tickedParts()};
}

void copyToLinkedCards(QWidget* parent, Database& db, const Row& card, LinkedCardsChoice choice) {
    if (!choice.parts.any()) return warn(parent, "U heeft niets geslecteerd om te kopieren!");
    choice.parts.numbers = choice.parts.numbers && confirmReplacingNumbers(parent, db, card);
    copyCardParts(db, card, choice.cards, choice.parts);
    tell(parent, "Alle geselecteerde adressen zijn bijgewerkt", {}, Icon::Information);
}

}  // namespace bx
