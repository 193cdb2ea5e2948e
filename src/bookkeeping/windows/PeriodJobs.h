#pragma once

#include "bookkeeping/windows/PeriodPage.h"

namespace bx {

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
