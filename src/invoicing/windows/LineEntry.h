#pragma once

#include "invoicing/rules/LineAmounts.h"
#include "platform/widgets/Kit.h"

namespace bx {

// What all editors of a product line have in common.

/// The product list at a box, over rows with Productcode, Omschrijving, Per, BTW, fpBTWcode and `priceField`.
std::optional<Row> pickProduct(QLineEdit* codeBox, const RowSet& products, const QString& priceField = "Tarief",
                               const QString& priceCaption = "Tarief");
void warnOfUnknownProduct(QWidget* parent);

/// Tab skips a price that is filled in.
void skipFilledPrice(NumberBox* price);

/// Whether the line is complete. If not, the user is told and the box has the focus. A price of 0 is only asked about.
bool checkLine(QLineEdit* code, QWidget* descriptionBox, const QString& description, NumberBox* quantity,
               NumberBox* price);

/// Tells the user when the lines hold more VAT codes than the header has room for.
void warnOfThirdVatCode(QWidget* parent, const LineTotals& totals);

}  // namespace bx
