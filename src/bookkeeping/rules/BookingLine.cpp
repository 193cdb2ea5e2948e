#include "bookkeeping/rules/BookingLine.h"

#include "platform/Locale.h"
#include "platform/Text.h"

namespace bx {
namespace {

using enum DCteken;

Decimal cents(Decimal amount) {
    return amount.rounded(2, Rounding::HalfAwayFromZero);
}

Decimal asStored(Decimal amount) {
    return amount.rounded(4, Rounding::HalfEven);
}

Decimal withoutVat(Decimal gross, const VatCode& code) {
    return cents(gross * 100 / (code.percentage + 100));
}

// The notes that a settlement puts in front of the remark.
constexpr char WholeInvoiceNote[] = "Gehele factuur is afgeboekt. ";
constexpr char ShortageNote[] = "Verschil is afgeboekt. ";
constexpr char ExcessNote[] = "Verschil is bijgeboekt. ";
constexpr char PartPaymentNote[] = "Deelbetaling, factuur blijft open staan";

}  // namespace

VatCode toVatCode(const Row& row) {
    return {row["Soort"].toString(), row["Percentage"].toDecimal(), row["btwGrootboekTeBet"].toInt(),
            row["btwGrootboekTeVorderen"].toInt()};
}

void BookingLine::setKind(SoortBoek newKind, AccountNr contraAccount) {
    dropSettlementNote();
    kind = newKind;
    settlement = AfboekSoort::None;
    invoice = {};
    own = {own.account, 0, kind == SoortBoek::Expense ? Credit : Debit};
    contra = {contraAccount, 0, kind == SoortBoek::Memorial ? Unused : opposite(own.sign)};
    difference = {};
    for (VatLine& line : vat) {
        line.amount = 0;
        line.sign = kind == SoortBoek::Expense || kind == SoortBoek::Receipt ? contra.sign : Unused;
        assignVatAccount(line);
    }
}

void BookingLine::setDate(QDate day) {
    date = day;
    period = day.month();
}

void BookingLine::setAmount(Decimal amount) {
    if (asStored(amount) == own.amount) return;
    own.amount = asStored(amount);
    switch (kind) {
        case SoortBoek::InvoicePayment: undoSettlement(); break;
        case SoortBoek::Expense:
        case SoortBoek::Receipt:
            contra.amount = withoutVat(own.amount, vat[0].code);
            vat[0].amount = own.amount - contra.amount;
            break;
        case SoortBoek::Transfer: contra.amount = cents(own.amount); break;
        case SoortBoek::Memorial: break;
    }
}

void BookingLine::setVatCode(int index, const VatCode& code) {
    VatLine& line = vat.at(index);
    line.code = code;
    line.sign = vat[0].sign;
    assignVatAccount(line);
    netLine().amount = withoutVat(taxedAmount(), code);
    line.amount = cents(taxedAmount() - netLine().amount);
}

std::optional<size_t> BookingLine::unchosen() const {
    const std::array<LedgerLine, 3> accounts{own, contra, difference};
    for (size_t index = 0; index < accounts.size(); ++index) {
        if (accounts[index].sign != DCteken::Unused && accounts[index].account == 0) return index;
    }
    for (size_t index = 0; index < vat.size(); ++index) {
        if (vat[index].sign != DCteken::Unused && vat[index].code.name.isEmpty()) return accounts.size() + index;
    }
    return std::nullopt;
}

void BookingLine::setVatAmount(int index, Decimal amount) {
    vat.at(index).amount = asStored(amount);
    netLine().amount = taxedAmount() - vat[0].amount - vat[1].amount;
}

void BookingLine::swapSigns() {
    own.sign = opposite(own.sign);
    contra.sign = opposite(contra.sign);
}

void BookingLine::pay(const OpenInvoice& due) {
    invoice = due;
    branch = due.branch;
    own.amount = due.open + due.costs;
    undoSettlement();
}

std::optional<WriteOff> BookingLine::writeOff(AccountNr account) {
    const Decimal excess = invoiceDifference();
    if (excess.isZero()) return std::nullopt;
    undoSettlement();
    settlement = AfboekSoort::WrittenOff;
    difference = {account, excess.abs(), excess > 0 ? Credit : Debit};
    if (excess > 0) {
        vat[0].sign = Credit;
        setVatCode(0, vat[0].code);
        difference.amount = excess - vat[0].amount;
    }

    if (own.amount.isZero()) {
        remark.prepend(WholeInvoiceNote);
        return WriteOff::WholeInvoice;
    }
    remark.prepend(excess > 0 ? ExcessNote : ShortageNote);
    return excess > 0 ? WriteOff::Excess : WriteOff::Shortage;
}

bool BookingLine::leaveOpen() {
    if (invoiceDifference() >= 0) return false;
    undoSettlement();
    settlement = AfboekSoort::LeftOpen;
    contra.amount = own.amount;
    remark.prepend(PartPaymentNote);
    return true;
}

Decimal BookingLine::exactBalance() const {
    Decimal total;
    for (const LedgerLine& line : amounts()) total += net(line.amount, line.sign);
    return total;
}

Decimal BookingLine::balance() const {
    return cents(ownNet()) + cents(contraNet());
}

Decimal BookingLine::invoiceDifference() const {
    return kind == SoortBoek::InvoicePayment ? cents(ownNet()) - invoice.open : Decimal();
}

void BookingLine::undoSettlement() {
    dropSettlementNote();
    settlement = AfboekSoort::None;
    contra.amount = invoice.open;
    difference = {};
    for (VatLine& line : vat) {
        line.amount = 0;
        line.sign = Unused;
    }
}

// Otherwise the entry would go on saying what became of the difference after the user chose otherwise.
void BookingLine::dropSettlementNote() {
    QStringList notes;
    if (settlement == AfboekSoort::LeftOpen) notes = {PartPaymentNote};
    if (settlement == AfboekSoort::WrittenOff) notes = {WholeInvoiceNote, ShortageNote, ExcessNote};
    for (const QString& note : notes) {
        if (remark.startsWith(note)) {
            remark.remove(0, note.size());
            return;
        }
    }
}

void BookingLine::assignVatAccount(VatLine& line) const {
    if (kind == SoortBoek::Transfer || kind == SoortBoek::Memorial) {
        line.account = 0;
    } else {
        line.account = kind == SoortBoek::Expense ? line.code.receivable : line.code.payable;
    }
}

Decimal BookingLine::taxedAmount() const {
    return settlement == AfboekSoort::WrittenOff ? (own.amount - contra.amount).abs() : own.amount;
}

QString sOverboekOmschrijving(const BookingLine& line, const QString& ownAccount, const QString& contraAccount) {
    const bool debited = line.own.sign != Credit;
    if (line.kind == SoortBoek::Memorial) {
        return (debited ? "Er wordt gedebiteerd op rekening " : "Er wordt gecrediteerd op rekening ") + ownAccount;
    }
    if (line.own.account == line.contra.account) {
        return "LET OP: beide rekeningen zijn gelijk, verander de rekening waarnaar geboekt moet worden";
    }
    const auto posting = [&](const QString& account, int width) {
        return leftWhole(account, 42).leftJustified(width) + formatNumber(line.own.amount, NumberFormat::Standard) +
               '\n';
    };
    return "    " + posting(debited ? ownAccount : contraAccount, 48) + "Aan " +
           posting(debited ? contraAccount : ownAccount, 58) + (debited ? "\n(Ten gunste van " : "\n(Ten laste van ") +
           ownAccount + ')';
}

}  // namespace bx
