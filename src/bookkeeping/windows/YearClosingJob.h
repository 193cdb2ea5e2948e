#pragma once

#include "bookkeeping/rules/YearClosing.h"
#include "bookkeeping/windows/PeriodPage.h"

namespace bx {

/// Closes the oldest year of the ledger: advice, its figures, the opening balance, and the closing itself.
class YearClosingJob : public PeriodJob {
public:
    using PeriodJob::PeriodJob;

    Outcome runStep(int step) override;

private:
    void advise();
    void showFigures();
    void describeResult();
    void offerChoices();
    bool offer(PickList* list, RowSet rows, const QString& setting);
    void refuseFaults(const YearFigures& figures);
    void showOpeningBalance();
    Outcome closeYear();
    ArchiveClash archiveClash();
    void showAccounts(const AccountSaldi& accounts);
    YearClosing chosen() const { return {year_, page_.equity->key().toInt(), page_.journal->key().toInt()}; }
    QString yearText() const { return QString::number(year_.number); }

    BookYear year_;
    Decimal profit_;
};

}  // namespace bx
