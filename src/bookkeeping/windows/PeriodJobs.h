#pragma once

#include "bookkeeping/rules/Closings.h"
#include "bookkeeping/windows/PeriodPage.h"

namespace bx {

/// What the latest closing date allows, as it follows that date on the start screen.
QString unlockingText(Unlocking unlocking);

class LockJob : public PeriodJob {
public:
    using PeriodJob::PeriodJob;
    Outcome runStep(int step) override;
};

class UnlockJob : public PeriodJob {
public:
    using PeriodJob::PeriodJob;
    Outcome runStep(int step) override;
};

class ProjectArchiveJob : public PeriodJob {
public:
    using PeriodJob::PeriodJob;
    Outcome runStep(int step) override;

private:
    void listProjects();
    Outcome archiveTicked();

    QString noun_ = context_.projectNoun();
};

}  // namespace bx
