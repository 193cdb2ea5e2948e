#pragma once

#include "bookkeeping/rules/Ledger.h"
#include "support/Practice.h"

namespace bx::test {

/// A practice with the main window open, and short ways to fill and read its books.
class Books : public Practice {
protected:
    static constexpr JournalNr Bank = 2;
    static constexpr JournalNr Sales = 10;
    static constexpr JournalNr Memorial = 999;

    /// Accounts with their net amounts.
    using Nets = std::vector<std::pair<AccountNr, Decimal>>;

    void SetUp() override { main = logIn(); }

    /// Posts one entry, whose own line is the first.
    EntryNr book(JournalNr journal, QDate date, const Nets& nets, PrintedNr invoice = 0) {
        JournalEntry entry{.journal = journal,
                           .postedOn = Today,
                           .bookedOn = date,
                           .period = date.month(),
                           .remark = "oud",
                           .branch = "Praktijk",
                           .invoice = invoice,
                           .amount = nets.front().second.abs(),
                           .sign = sideOf(nets.front().second)};
        for (const auto& [account, amount] : nets) entry.lines.push_back({account, amount.abs(), sideOf(amount)});
        return PostEntry(db, entry);
    }

    /// "account:net" for each ledger line that meets the condition.
    QString ledger(const QString& where = "1", const QString& table = "Tbl_FinGrootboek") {
        return rows("SELECT gbRekeningnummer, gbBedrag * gbDC FROM " + table + " WHERE " + where + " ORDER BY rowid")
            .join(' ')
            .replace('|', ':');
    }
    QStringList closings() { return rows("SELECT * FROM ScrGeneral ORDER BY DateClosure, FixedDate"); }

    /// An invoice with one line of the product at 0 % VAT.
    void addInvoice(PrintedNr number, QDate date, InvoiceStatus status, Decimal total, const QString& product = "BEH") {
        const InvoiceNr invoice =
            db.insert("Tbl_FactuurKop",
                      {{"FactuurnummerGen", number}, {"Datum", date}, {"Statusnr", status}, {"TotaalBedrag", total}});
        db.insert("Tbl_FactuurDetail", {{"factuurnummerD", invoice},
                                        {"DetailID", 1},
                                        {"Productcode", product},
                                        {"Tarief", total},
                                        {"Aantal", 1},
                                        {"fadBTWcode", "geen"}});
    }

    Window main{nullptr};
};

}  // namespace bx::test
