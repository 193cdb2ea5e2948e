#pragma once

#include "bookkeeping/windows/BookingControls.h"
#include "bookkeeping/windows/frmFinBoeking.h"
#include "core/Desktop.h"

namespace bx {

/// Lists the staged bookings, to adjust or delete them and to post them once they balance.
class FrmFinBoekKop : public Form {
public:
    /// Further lines get `lastDate`, or else the date of the first line.
    explicit FrmFinBoekKop(Desktop& desktop, QDate lastDate = {});

protected:
    void Form_Activate() override;
    bool Form_QueryUnload(CloseReason reason) override;
    void Form_Unload() override;

private:
    void FormatGrid();
    void checkBalance();
    const BookingLine* selectedLine();
    void handOverToEntry(frmFinBoeking::Mode mode);

    void cmdAdjustBooking_Click();
    void cmdDeleteBooking_Click();
    void CmdBack_Click();
    void cmdClose_Click();

    Desktop& desktop_;
    Context& context_;
    QDate lastDate_;
    std::vector<BookingLine> lines_;  ///< in the order of the grid
    bool handingOver_ = false;

    QLabel* Label1 = paragraph("Label1");
    QLabel* journal_ = heading("lblLabels_3", {});
    JournalTotalsView* totals_ = new JournalTotalsView(0);
    Grid* MSHFlexGrid1;
    QWidget* PicMededeling =
        panel("PicMededeling", row({bold(label("Label3", "Even geduld..... De boeking wordt verwerkt"))}));
    QPushButton* cmdClose = button("cmdClose", "Verwerken  ", "Definitief inboeken in grootboek");
};

}  // namespace bx
