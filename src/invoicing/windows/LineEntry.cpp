#include "invoicing/windows/LineEntry.h"

namespace bx {
namespace {

constexpr char IncompleteTitle[] = "Invoer niet compleet";

/// Blanks or characters that show nothing fill no field, nor does a zero.
bool isUnfilled(const QString& text) {
    return isBlank(text) || Decimal::parse(text) == Decimal();
}

bool refuse(QWidget* box, const QString& problem, const QString& what) {
    warn(box, problem + "\n\nVul een " + what + " in of druk op Annuleren om te stoppen zonder deze regel te bewaren",
         IncompleteTitle);
    box->setFocus(Qt::TabFocusReason);
    return false;
}

}  // namespace

std::optional<Row> pickProduct(QLineEdit* codeBox, const RowSet& products, const QString& priceField,
                               const QString& priceCaption) {
    const Columns columns{{"Productcode", "Productcode", 100},
                          {.field = "Omschrijving", .caption = "Omschrijving", .width = 240, .stretch = true},
                          {priceField, priceCaption, 80, NumberFormat::Price},
                          {"Per", "Per", 60},
                          {.field = "BTW", .caption = "BTW%", .width = 60, .right = true},
                          {"fpBTWcode", "BTWcode", 80}};
    // Above the box, so that the line being entered stays in view.
    return pickRow(codeBox, "ListView1", columns, products, nullIfEmpty(codeBox->text()), {}, Side::Above);
}

void warnOfUnknownProduct(QWidget* parent) {
    warn(parent, "Dit is geen bestaande productcode", "Fout");
}

void skipFilledPrice(NumberBox* price) {
    price->setFocusPolicy(price->typedValue().value_or(0).isZero() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool checkLine(QLineEdit* code, QWidget* descriptionBox, const QString& description, NumberBox* quantity,
               NumberBox* price) {
    if (isUnfilled(code->text())) return refuse(code, "De productcode moet ingevuld zijn", "code");
    if (isUnfilled(description)) return refuse(descriptionBox, "De omschrijving moet ingevuld zijn", "omschrijving");
    if (quantity->value().isZero()) return refuse(quantity, "Aantal mag niet 0 zijn", "aantal");
    if (price->value().isZero() &&
        !confirm(price, "Het bedrag is 0\n\nWilt u een bedrag gelijk aan nul op de rekening afdrukken?",
                 IncompleteTitle, Icon::Question, Answer::No)) {
        price->setFocus(Qt::TabFocusReason);
        return false;
    }
    return true;
}

void warnOfThirdVatCode(QWidget* parent, const LineTotals& totals) {
    if (!totals.tooManyCodes) return;
    tell(parent,
         "U heeft meer dan twee BTW codes gebruikt met een percentage ongelijk aan nul en dit kan niet op één factuur"
         "\n\nDe BTW codes: " +
             totals.pairs[0].code + ", " + totals.pairs[1].code +
             " zijn verwerkt, loop alle detailregels door om het BTW percentage van de factuur goed te bepalen en "
             "verwijder regels met afwijkende BTW codes");
}

}  // namespace bx
