#pragma once

#include "core/Codes.h"
#include "platform/Database.h"

#include <functional>

namespace bx {

/// The sign beside an amount; the net of a line is its amount times its sign.
enum class DCteken { Credit = -1, Unused = 0, Debit = 1 };

inline Decimal net(Decimal amount, DCteken sign) {
    return amount * static_cast<int>(sign);
}

/// The side on which a net amount is booked; 0 is debit.
inline DCteken sideOf(Decimal netAmount) {
    return netAmount < 0 ? DCteken::Credit : DCteken::Debit;
}

inline DCteken opposite(DCteken sign) {
    return DCteken{-static_cast<int>(sign)};
}

/// The ledger periods beside the months 1 to 12.
namespace BoekPeriode {
inline constexpr int Opening = 0;
inline constexpr int YearEnd = 13;
}  // namespace BoekPeriode

/// The remark of an opening balance entry.
inline constexpr char OpeningBalanceRemark[] = "Beginbalans";

/// Tbl_FinDagboek.fdType, which is stored as this letter.
enum class DagboekType : char16_t { Financial = u'F', Memorial = u'M', Sales = u'V', Purchase = u'I' };

struct Journal {
    JournalNr number = 0;
    QString name;
    DagboekType type = DagboekType::Memorial;
    AccountNr account = 0;  ///< the journal's own: bank, cash or debtors
};

/// The journal with that number, if it is current.
std::optional<Journal> GetJournal(Database& db, JournalNr number);
/// The first current journal of that type.
std::optional<Journal> GetJournal(Database& db, DagboekType type);
/// The journal with that number, current or not. Throws when there is none.
Journal ReadJournal(Database& db, JournalNr number);

/// For pick lists: `fdDagboekNr`, and number and name as `Dagboek`, of the current journals of these types.
RowSet currentJournals(Database& db, std::initializer_list<DagboekType> types);
/// Those in which the user enters and changes bookings.
inline RowSet bookableJournals(Database& db) {
    return currentJournals(db, {DagboekType::Financial, DagboekType::Memorial});
}

/// The posted balance of the journal's own account; for a memorial journal, of its entries.
Decimal JournalBalance(Database& db, JournalNr number);

struct LedgerLine {
    AccountNr account = 0;
    Decimal amount;
    DCteken sign = DCteken::Unused;
};

struct JournalEntry {
    JournalNr journal = 0;
    QDate postedOn;
    QDate bookedOn;
    int period = 0;
    Value document;  ///< text or Null, as are the remark and the branch
    Value remark;
    Value branch;
    PrintedNr invoice = 0;
    int settlement = 0;  ///< AfboekSoort
    Decimal amount;      ///< of the entry's own line
    DCteken sign = DCteken::Unused;
    std::vector<LedgerLine> lines;
};

/// The one way into the books: writes the entry and its ledger lines, every amount rounded to cents half to even.
/// It checks neither balance nor date.
EntryNr PostEntry(Database& db, const JournalEntry& entry);
/// The same for a long run whose own transaction ends with the first failure: a savepoint for every entry would
/// encrypt the same pages over and over. `beforeLine` is told the position of each line about to be written.
EntryNr PostEntry(Database& db, const Transaction& run, const JournalEntry& entry,
                  const std::function<void(int)>& beforeLine = {});

/// Gives the entries without a branch this one.
void RepairEntryBranches(Database& db, const QString& defaultBranch);
/// Gives the ledger lines of period 0 that are no opening balance the month of their date.
void RepairLedgerPeriods(Database& db);

}  // namespace bx
