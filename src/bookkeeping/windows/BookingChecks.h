#pragma once

#include "bookkeeping/windows/BookingControls.h"

namespace bx {

/// The part of the entry window that is only read: the control totals of a line and the invoice it pays.
class BookingChecks : public QWidget {
public:
    BookingChecks();

    void display(const BookingLine& line);

private:
    NumberBox* TxtInboeken = resultBox("TxtInboeken");
    NumberBox* TxtIngeboekt = resultBox("TxtIngeboekt");
    NumberBox* TxtFactuurbedrag = resultBox("TxtFactuurbedrag");
    NumberBox* TxtFactuurGeboekt = resultBox("TxtFactuurGeboekt");
    NumberBox* lineSaldo_ = bold(resultBox("TxtSaldo_0"));
    NumberBox* invoiceSaldo_ = bold(resultBox("TxtSaldo_1"));
    QLineEdit* relation_ = narrow(shownText("TxtFields_2"), 7);
    QLineEdit* name_ = shownText("TxtFields_10");
    QLineEdit* street_ = shownText("TxtFields_11");
    QLineEdit* town_ = shownText("TxtFields_12");
    QLineEdit* client_ = shownText("TxtFields_13");
    QGroupBox* FraBoekingscontrole;
    QGroupBox* FraFactuurcontrole;
    QGroupBox* FraAdresgegevens;
    QGroupBox* FraMemoriaal;
};

}  // namespace bx
