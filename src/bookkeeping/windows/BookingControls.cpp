#include "bookkeeping/windows/BookingControls.h"

#include <QGridLayout>

namespace bx {
namespace {

constexpr int AmountWidth = 13;

}  // namespace

QString amountText(Decimal amount) {
    return formatNumber(amount, NumberFormat::Fixed);
}

QString signText(DCteken sign) {
    if (sign == DCteken::Unused) return {};
    return sign == DCteken::Debit ? "D" : "C";
}

NumberBox* amountBox(const QString& name) {
    return narrow(new NumberBox(name, NumberFormat::Price), AmountWidth);
}

NumberBox* resultBox(const QString& name) {
    return shownOnly(narrow(new NumberBox(name, NumberFormat::Fixed), AmountWidth));
}

QLineEdit* shownText(const QString& name) {
    return shownOnly(textBox(name));
}

QLabel* signLabel(int index) {
    return narrow(bold(label(element("LblCD", index))), 1);
}

void showAmount(NumberBox* box, Decimal amount) {
    box->setValue(amount);
    // Also where the user has typed in it: the next line, shown when OK is pressed by its access key, keeps the focus
    // in the box that the last amount was typed in, and its amount is typed over as well.
    if (box->hasFocus()) box->selectAll();
}

bool confirmLeavingUnposted(QWidget* parent) {
    return confirm(parent,
                   "Als u afsluit zonder te verwerken worden de ingeboekte betalingen nog niet verwerkt in het "
                   "grootboek. U kunt daar op een later tijdstip wel weer mee doorgaan.\nWilt u nu afsluiten?",
                   "Inboeken afsluiten zonder te verwerken", Icon::Exclamation);
}

JournalTotalsView::JournalTotalsView(int firstLabel) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setVerticalSpacing(0);
    for (int index = 0; const char* caption : {"Beginsaldo", "Mutatie", "Eindsaldo"}) {
        amounts_.at(index) = bold(label(element("lblLabels", firstLabel + index)));
        grid->addWidget(new QLabel(caption), 0, index, Qt::AlignRight);
        grid->addWidget(amounts_.at(index), 1, index, Qt::AlignRight);
        grid->setColumnMinimumWidth(index++, 100);
    }
}

void JournalTotalsView::display(const JournalTotals& totals) {
    amounts_[0]->setText(amountText(totals.begin));
    amounts_[1]->setText(amountText(totals.mutation));
    amounts_[2]->setText(amountText(totals.end()));
}

}  // namespace bx
