#include "relations/windows/CardSearch.h"

#include "platform/widgets/Messages.h"

namespace bx {
namespace {

QString whereElse(AddressFilter filter) {
    const QString hint = "U kunt nog zoeken in de %1 adressen. Selecteer in het menu 'B&ureaublad' de optie Alle "
                         "adressen of %2 adressen en zoek opnieuw";
    if (filter == AddressFilter::Current) return hint.arg("Oude, niet meer actuele", "Oude");
    if (filter == AddressFilter::Old) return hint.arg("actuele", "Actuele");
    return "Daar u in alle adreskaarten zoekt is het gegeven niet (meer) te vinden in de database.";
}

}  // namespace

bool CardSearch::askValue(const QString& column) {
    const QString what = isCardNumber(column) ? "het nummer" : "het woord of eerste letters van het woord";
    const QString prompt = "Geef " + what + " dat in het veld " + column + " moet worden gezocht";
    value_ = askText(card_, prompt, "Zoeken", value_).value_or("");
    return hasValue();
}

RelationNr CardSearch::find(const QString& column, int from) const {
    const RelationNr found = list_.find(column, value_, from);
    if (found == 0) {
        tell(card_, "<" + value_ + "> niet gevonden in " + column + "\n\n" + whereElse(list_.filter()), "Zoeken");
    }
    return found;
}

}  // namespace bx
