#include "purchases/windows/PurchaseTotalsPanel.h"

namespace bx {
namespace {

QLineEdit* codeBox(int index) {
    return shownOnly(narrow(textBox(element("TxtFields", index)), 8));
}

QLineEdit* amountBox(int index) {
    return shownOnly(narrow(new NumberBox(element("TxtFields", index)), 14));
}

}  // namespace

PurchaseTotalsPanel::PurchaseTotalsPanel()
    : total_(bold(amountBox(15))), vatCodes_{codeBox(16), codeBox(18)}, vatAmounts_{amountBox(17), amountBox(19)} {
    setLayout(row({stretch(), new QLabel("BTW Bedrag(en):"), vatCodes_[0], vatAmounts_[0], vatCodes_[1], vatAmounts_[1],
                   stretch(), new QLabel("Totaal Bedrag inclusief BTW:"), total_}));
    layout()->setContentsMargins({});
}

void PurchaseTotalsPanel::showTotals(const LineTotals& totals, NumberFormat format) {
    total_->setText(formatNumber(totals.total, format));
    for (size_t i = 0; i < totals.pairs.size(); ++i) {
        const auto& [code, amount] = totals.pairs[i];
        vatCodes_[i]->setText(code);
        vatAmounts_[i]->setText(code.isEmpty() && amount.isZero() ? "0" : formatNumber(amount, format));
    }
}

}  // namespace bx
