#pragma once

#include "bookkeeping/rules/BookingChart.h"
#include "bookkeeping/windows/BookingControls.h"

namespace bx {

/// The part of the entry window with a line's five amounts and their accounts. Which of them show follows the line.
class BookingAmounts : public QWidget {
public:
    BookingAmounts();

    void offer(const BookingChart& chart);
    void display(const BookingLine& line, const BookingChart& chart);

    QLineEdit* const invoice = selectingOnClick(narrow(textBox("TxtFields_0"), 13));
    QToolButton* const CmdShowOpenInvoice = iconButton("CmdShowOpenInvoice", "down", "Kies een openstaande factuur");
    NumberBox* const TxtBoekBedrag = selectingOnFocus(amountBox("TxtBoekBedrag"));
    QPushButton* const CmdCopySaldo = button("CmdCopySaldo", "Kopieer saldo");
    PickList* const ownAccount = new PickList("DataCombo1_0");
    PickList* const contraAccount = new PickList("DataCombo1_1");
    PickList* const differenceAccount = new PickList("DataCombo1_2");
    const std::array<PickList*, 2> vatCode{new PickList("DataCombo3_0"), new PickList("DataCombo3_1")};
    const std::array<NumberBox*, 2> vatAmount{selectingOnClick(amountBox("TxtFields_7")),
                                              selectingOnClick(amountBox("TxtFields_8"))};
    QPushButton* const CmdWisselOverboek = button("CmdWisselOverboek", "Wissel Debet/Credit");
    QLabel* const LblOverboek = label("LblOverboek");

private:
    QLayout* vatRow(int index, const QString& hint);
    void FormatScreen(SoortBoek kind);

    QLabel* title_ = bold(label("lblLabels_18"));
    QLabel* amountCaption_ = label("lblLabels_19");
    NumberBox* contraAmount_ = resultBox("TxtFields_1");
    NumberBox* differenceAmount_ = resultBox("TxtFields_6");
    std::array<QLabel*, 5> LblCD{signLabel(0), signLabel(1), signLabel(2), signLabel(3), signLabel(4)};
    std::array<QLabel*, 2> LblBTWrekening{label("LblBTWrekening_0"), label("LblBTWrekening_1")};
    std::array<QWidget*, 2> PicBTW{};
    QWidget* invoiceRow_;
    QWidget* PicRek2;
    QGroupBox* FraTegenboeking;
    QGroupBox* FraBTW;
    QGroupBox* FraOverboeken;
};

}  // namespace bx
