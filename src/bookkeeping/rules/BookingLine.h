#pragma once

#include "bookkeeping/rules/Ledger.h"

#include <array>

namespace bx {

/// Tmp_FinBoekingen.InboekStatus
enum class SoortBoek { InvoicePayment = 0, Expense = 1, Receipt = 2, Transfer = 3, Memorial = 4 };

/// What became of the difference between a payment and its invoice. Only LeftOpen keeps the invoice open.
enum class AfboekSoort { None = 0, WrittenOff = 1, LeftOpen = 4 };

/// How a difference was written off.
enum class WriteOff { Shortage, Excess, WholeInvoice };

struct VatCode {
    QString name;
    Decimal percentage;
    AccountNr payable = 0;
    AccountNr receivable = 0;
};

/// From a row of Tbl_BTW.
VatCode toVatCode(const Row& row);

struct VatLine : LedgerLine {
    VatCode code;
};

/// What a payment remembers of its invoice.
struct PaidInvoice {
    PrintedNr number = 0;  ///< 0 is none
    RelationNr relation = 0;
    QString name;
    QString street;
    QString town;
    QString client;
    Decimal open;  ///< without reminder costs, which are not in the books
};

struct OpenInvoice : PaidInvoice {
    Decimal costs;
    Decimal paid;
    QString branch;
};

/// One booking as it is entered: up to five amounts, which become one journal entry.
struct BookingLine {
    int key = 0;  ///< Volgnummer; 0 until the line is staged
    JournalNr journal = 0;
    QDate date;
    int period = 0;
    QString document;
    QString branch;
    QString remark;
    SoortBoek kind = SoortBoek::InvoicePayment;
    AfboekSoort settlement = AfboekSoort::None;
    PaidInvoice invoice;

    LedgerLine own;         ///< on the journal's account; the only amount of a memorial line
    LedgerLine contra;      ///< debtors, costs, revenue or the other side of a transfer
    LedgerLine difference;  ///< what was written off of a payment
    std::array<VatLine, 2> vat;

    /// Starts over as a line of that kind, without amounts or invoice.
    void setKind(SoortBoek newKind, AccountNr contraAccount);
    /// The period follows the month.
    void setDate(QDate day);
    /// Splits off the VAT, or undoes the settlement of a payment. The amount that the line already has changes nothing.
    void setAmount(Decimal amount);
    /// Splits the whole taxed amount by this code; the other VAT line keeps its amount.
    void setVatCode(int index, const VatCode& code);
    /// The net amount takes up the change.
    void setVatAmount(int index, Decimal amount);
    void swapSigns();

    /// Expects all that is due, reminder costs included.
    void pay(const OpenInvoice& due);
    /// Books the difference with the invoice on `account`, an excess with VAT. Nothing when there is no difference.
    std::optional<WriteOff> writeOff(AccountNr account);
    /// Makes this a part payment. False, and no change, unless less was received than was open.
    bool leaveOpen();

    /// The five amounts, in the order in which they are posted.
    std::array<LedgerLine, 5> amounts() const { return {own, contra, difference, vat[0], vat[1]}; }
    /// The first of amounts() that the line books without its account, or without its VAT code; nothing when each
    /// has its own. Such a line is not staged: it would book on no account.
    std::optional<size_t> unchosen() const;
    bool isBlank() const { return own.amount.isZero() && invoice.number == 0; }
    bool carriesVat() const { return vat[0].sign != DCteken::Unused; }
    Decimal ownNet() const { return net(own.amount, own.sign); }
    Decimal contraNet() const { return exactBalance() - ownNet(); }
    Decimal exactBalance() const;
    /// The balance of the two sides as they are shown, each rounded to cents.
    Decimal balance() const;
    /// A memorial line only has to balance together with the others.
    bool isBalanced() const { return kind == SoortBoek::Memorial || balance().isZero(); }
    /// Negative when less was received than was open.
    Decimal invoiceDifference() const;

private:
    void undoSettlement();
    /// Takes away the note that the settlement added to the remark, as long as the remark still begins with it.
    void dropSettlementNote();
    void assignVatAccount(VatLine& line) const;
    /// The amount that holds VAT, and the line that gets the rest of it.
    Decimal taxedAmount() const;
    LedgerLine& netLine() { return settlement == AfboekSoort::WrittenOff ? difference : contra; }
};

/// A transfer as a written journal entry, for a fixed-pitch font, or the sentence that describes a memorial line.
QString sOverboekOmschrijving(const BookingLine& line, const QString& ownAccount, const QString& contraAccount);

}  // namespace bx
