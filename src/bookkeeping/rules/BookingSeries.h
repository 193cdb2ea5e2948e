#pragma once

#include "bookkeeping/rules/BookingChart.h"
#include "bookkeeping/rules/Staging.h"

namespace bx {

/// The lines that are entered one after another in one journal: the current line and what carries over to the next.
class BookingSeries {
public:
    static BookingSeries start(Context& context, const BookingChart& chart, const Journal& journal,
                               const QString& document, QDate date);
    /// Goes on with a new line that is like the first staged one.
    static BookingSeries resume(Database& db, const BookingChart& chart, QDate date);
    /// Opens a staged line.
    static BookingSeries adjust(Database& db, const BookingChart& chart, int key);

    const Journal& journal() const { return journal_; }
    BookingLine& line() { return line_; }
    bool isAdjusting() const { return adjusting_; }
    bool mayChangeKind() const { return !adjusting_ && line_.own.amount.isZero(); }
    /// With the current line as it stands.
    JournalTotals totals() const { return {others_.begin, others_.mutation + line_.ownNet()}; }

    // These choices outlast a cancelled line.
    void chooseKind(SoortBoek kind);
    void chooseDate(QDate date);
    void chooseBranch(const QString& branch);

    /// Gives the line the size of the mutation, to bring a memorial booking to 0.
    void copySaldo() { line_.setAmount(totals().mutation.abs()); }

    /// Stages the current line, unless it is new and blank.
    void store();
    /// Stages the current line and starts one like it.
    void next();
    /// Drops what has not been staged and starts a new line.
    void startLine();

private:
    BookingSeries(Database& db, BookingChart chart, const BookingLine& first);
    void readOthers();

    Database* db_;
    BookingChart chart_;
    Journal journal_;
    BookingLine line_;
    BookingLine model_;     ///< what a new line takes after
    JournalTotals others_;  ///< without the current line
    bool adjusting_ = false;
};

}  // namespace bx
