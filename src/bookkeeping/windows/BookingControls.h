#pragma once

#include "bookkeeping/rules/Staging.h"
#include "platform/widgets/Kit.h"

namespace bx {

// What the booking windows and their panels have in common.

/// Two decimals, without grouping.
QString amountText(Decimal amount);
/// "D", "C" or nothing.
QString signText(DCteken sign);

/// An amount that the user types.
NumberBox* amountBox(const QString& name);
/// An amount that is worked out.
NumberBox* resultBox(const QString& name);
/// A text that is filled in from elsewhere.
QLineEdit* shownText(const QString& name);
/// The label beside the amount with that position among a line's five.
QLabel* signLabel(int index);
/// Keeps a box that has just been entered ready to be typed over.
void showAmount(NumberBox* box, Decimal amount);

/// Asks whether a window may close while bookings wait to be posted.
bool confirmLeavingUnposted(QWidget* parent);

/// A journal's balance before and after the staged lines.
class JournalTotalsView : public QWidget {
public:
    /// The three amounts are the elements of `lblLabels` from this one on.
    explicit JournalTotalsView(int firstLabel);

    void display(const JournalTotals& totals);

private:
    std::array<QLabel*, 3> amounts_{};
};

}  // namespace bx
