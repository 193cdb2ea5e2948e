#include "invoicing/rules/LineAmounts.h"

#include "platform/Text.h"

#include <QStringList>

namespace bx {

LineAmounts lineAmounts(Decimal quantity, Decimal price, Decimal vatPercentage, const QString& vatCode) {
    const Decimal net = quantity * price;
    return {.net = net.rounded(2, Rounding::HalfAwayFromZero),
            .vat = (net * vatPercentage / 100).rounded(2, Rounding::HalfAwayFromZero),
            .vatCode = vatCode,
            .taxed = vatPercentage > 0};
}

LineTotals lineTotals(const std::vector<LineAmounts>& lines) {
    LineTotals totals;
    QStringList codes;
    for (const LineAmounts& line : lines) {
        totals.total += line.net + line.vat;
        if (line.taxed && !codes.contains(line.vatCode, Qt::CaseInsensitive)) codes << line.vatCode;
    }
    codes.sort(Qt::CaseInsensitive);

    for (VatPair& pair : totals.pairs) {
        if (codes.isEmpty()) break;
        pair.code = codes.takeFirst();
        for (const LineAmounts& line : lines) {
            if (sameText(line.vatCode, pair.code)) pair.amount += line.vat;
        }
    }
    totals.tooManyCodes = !codes.isEmpty();
    return totals;
}

}  // namespace bx
