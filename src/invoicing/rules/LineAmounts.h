#pragma once

#include "platform/Decimal.h"

#include <array>
#include <vector>

namespace bx {

// How the cards add up their lines: each line is rounded on its own, half away from zero, at its own percentage.

struct LineAmounts {
    Decimal net;
    Decimal vat;
    QString vatCode;
    bool taxed = false;  ///< its percentage is above 0
};
LineAmounts lineAmounts(Decimal quantity, Decimal price, Decimal vatPercentage = {}, const QString& vatCode = {});

struct VatPair {
    QString code;  ///< empty when the pair is not used
    Decimal amount;
};

struct LineTotals {
    Decimal total;                 ///< with the VAT of all lines
    std::array<VatPair, 2> pairs;  ///< the first taxed codes, in order
    bool tooManyCodes = false;
};
LineTotals lineTotals(const std::vector<LineAmounts>& lines);

}  // namespace bx
