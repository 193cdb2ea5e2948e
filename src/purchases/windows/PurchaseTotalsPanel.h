#pragma once

#include "invoicing/rules/LineAmounts.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The total and the two VAT pairs of a purchase.
class PurchaseTotalsPanel : public QWidget {
public:
    PurchaseTotalsPanel();

    void showTotals(const LineTotals& totals, NumberFormat format);

private:
    QLineEdit* total_;
    std::array<QLineEdit*, 2> vatCodes_;
    std::array<QLineEdit*, 2> vatAmounts_;
};

}  // namespace bx
