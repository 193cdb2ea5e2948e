#pragma once

#include "bookkeeping/windows/BookingControls.h"

namespace bx {

/// The strip of the entry window with a line's document number, date and branch, and the journal's balance.
class BookingHeader : public QWidget {
public:
    static constexpr int DocumentLength = 20;

    BookingHeader();

    void display(const BookingLine& line, const JournalTotals& totals);

    QLineEdit* const document = selectingOnClick(narrow(textBox("TxtFields_3", DocumentLength), DocumentLength));
    QLineEdit* const date = narrow(shownText("TxtFields_4"), 11);
    QLineEdit* const branch = narrow(shownText("TxtFields_5"), 18);
    QToolButton* const CmdGetDate = iconButton("CmdGetDate", "calendar", "Kies de boekdatum");
    QToolButton* const CmdShowPraktijk = iconButton("CmdShowPraktijk", "down", "Kies het filiaal");

private:
    JournalTotalsView* totals_ = new JournalTotalsView(25);
};

}  // namespace bx
