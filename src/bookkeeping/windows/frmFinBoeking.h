#pragma once

#include "bookkeeping/rules/BookingSeries.h"
#include "bookkeeping/windows/BookingAmounts.h"
#include "bookkeeping/windows/BookingChecks.h"
#include "bookkeeping/windows/BookingHeader.h"
#include "core/Desktop.h"

#include <variant>

namespace bx {

/// Enters bookings for one journal, a line at a time. They wait in the staging table for FrmFinBoekKop.
class frmFinBoeking : public Form {
public:
    struct NewSeries {};
    struct AdjustLine {
        int key;
    };
    struct MoreLines {
        QDate date;
    };
    using Mode = std::variant<NewSeries, AdjustLine, MoreLines>;

    explicit frmFinBoeking(Desktop& desktop, Mode mode = NewSeries{});

protected:
    void Form_Activate() override;
    bool Form_QueryUnload(CloseReason reason) override;
    void Form_Unload() override;

private:
    void layOut();
    void connectHeader();
    void connectAmounts();
    void connectButtons();

    std::optional<BookingSeries> openSeries();
    QDate askMemorialDate();

    BookingLine& line() { return series_.value().line(); }
    void showLine();
    void showNewLine();
    void showButtons(const BookingLine& shown);
    void setNotice(const QString& text, QColor color = Qt::yellow);
    /// Takes over an amount that is still being typed.
    void takeTyping();
    /// Whether the line has the accounts and VAT codes that it books on; if not, the user has been told.
    bool confirmChoices();
    bool confirmDocument();
    void handOverToReview(QDate lastDate);

    void CmdSoortBoek_Click(SoortBoek kind);
    void CmdGetDate_Click();
    void CmdShowPraktijk_Click();
    void CmdShowPeriod_Click();
    void pickInvoice(const QString& typed);
    void TxtBoekBedrag_LostFocus();
    void showSettled(const std::optional<QString>& notice);
    void CmdAdd_Click();
    void cmdCancel_Click();
    void cmdClose_Click();

    Desktop& desktop_;
    Context& context_;
    Mode mode_;
    BookingChart chart_;
    std::optional<BookingSeries> series_;  ///< once the journal is known
    bool spelledOut_ = false;              ///< LblOverboek names the accounts, not just the sign
    bool handingOver_ = false;

    std::array<QPushButton*, 4> CmdSoortBoek{
        button("CmdSoortBoek_0", "Inboeken Facturen", "Inboeken ontvangen factuurbetalingen"),
        button("CmdSoortBoek_1", "Inboeken Uitgaven", "Inboeken betaalde uitgaven"),
        button("CmdSoortBoek_2", "Inboeken Ontvangsten", "Inboeken onvangsten die niet gefactureerd zijn"),
        button("CmdSoortBoek_3", "Overboeken", "Bedragen overboeken")};
    QLabel* journal_ = heading("lblLabels_24", {});
    BookingHeader* header_ = new BookingHeader;
    BookingAmounts* amounts_ = new BookingAmounts;
    BookingChecks* checks_ = new BookingChecks;
    MemoBox* remark_ = new MemoBox("txtFieldsMem_9", 2);
    QLabel* LblMededeling = paragraph("LblMededeling");
    QLineEdit* period_ = narrow(shownText("TxtFields_27"), 3);
    QToolButton* CmdShowPeriod = iconButton("CmdShowPeriod", "down", "Kies de periode");
    QWidget* PicPeriod = panel("PicPeriod", row({new QLabel("Periode:"), period_, CmdShowPeriod}));
    QPushButton* writeOff_ = button("CmdAfboeken_0", "Saldo Afboeken");
    QPushButton* leaveOpen_ = button("CmdAfboeken_3", "Factuur openlaten");
    QPushButton* CmdAdd = button("CmdAdd", "OK + Volgende");
    QPushButton* cmdClose = button("cmdClose", "Naar overzicht");
    QPushButton* cmdCancel = button("cmdCancel", "Annuleren");
};

}  // namespace bx
