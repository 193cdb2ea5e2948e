#pragma once

#include "bookkeeping/rules/VatReturn.h"
#include "platform/widgets/Kit.h"

// The panels of the VAT return, in the order in which they appear.
namespace bx {

class VatPeriodPanel : public QWidget {
public:
    explicit VatPeriodPanel(PreviousVatReturn previous);

    VatPeriod period() const { return {start_->value(), end_->value()}; }

private:
    void setPeriod(VatPeriod period);
    bool mayChoose(QDate day);
    void startChanged(QDate day);

    PreviousVatReturn previous_;
    bool earlierAccepted_ = false;
    DateBox* start_ = new DateBox("DTPicker1_0");
    DateBox* end_ = new DateBox("DTPicker1_1");
};

class VatOverviewPanel : public QWidget {
public:
    VatOverviewPanel();

    void setOverview(const VatOverview& overview);
    /// The instruction and the print button.
    void offerPrint(bool offered);

    QPushButton* const printButton = button("CmdOperate_1", "Afdrukken BTW rapport");

private:
    Grid* ListView1;
    QLabel* instruction_;
    QLabel* totalCaption_ = bold(label("Label1_8", "Saldo"));
    NumberBox* computed_;
};

class VatSaldoPanel : public QWidget {
public:
    VatSaldoPanel();

    /// The entered saldo starts as the computed one.
    void startWith(Decimal computed);
    void showInstruction(bool shown) { instruction_->setVisible(shown); }
    const VatSaldo& saldo() const { return saldo_; }
    /// Takes over what has been typed.
    void TxtSaldo_LostFocus();

private:
    VatSaldo saldo_;
    QLabel* instruction_;
    NumberBox* entered_;
    NumberBox* difference_;
    QLabel* meaning_ = label("Label1_10");
};

/// Every choice is remembered for the next return.
class VatAccountsPanel : public QWidget {
public:
    explicit VatAccountsPanel(Context& context);

    bool isComplete() const { return !firstEmpty(); }
    /// The first list without a choice, or null.
    PickList* firstEmpty() const {
        for (PickList* list : {interim, journal, result})
            if (!list->current()) return list;
        return nullptr;
    }

    PickList* const interim;
    PickList* const journal;
    PickList* const result;
};

}  // namespace bx
