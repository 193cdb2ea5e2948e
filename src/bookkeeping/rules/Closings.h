#pragma once

#include "core/Context.h"

namespace bx {

/// The day through which the books are closed, and what closed them.
struct Closing {
    QDate date;
    AfsluitSoort kind = AfsluitSoort::YearClosed;
};

/// On equal dates a year closing counts as later than a lock.
Closing latestClosing(Database& db);
void recordClosing(Database& db, Closing closing);

/// Locks the books through that day. False, and no change, when they are closed that far already.
bool LockPeriod(Context& context, QDate through);

/// Whether the latest closing can be taken away.
enum class Unlocking {
    Possible,
    YearClosed,   ///< a year closing is never undone
    LastClosing,  ///< the books need a closing date
};
Unlocking unlocking(Database& db);
/// Removes the latest lock. False, and no change, unless unlocking is possible.
bool UnlockPeriod(Context& context);

/// The failure of a job of several steps, with the name of the step.
class StepError : public Error {
public:
    enum class Books { MayHaveChanged, AsTheyWere };

    StepError(QString step, const Error& cause, Books books = Books::MayHaveChanged)
        : Error(describe(cause)), step_(std::move(step)), books_(books) {}
    const QString& step() const { return step_; }
    /// Whether the books are as they were before the job: it failed before its first change, or rolled back.
    bool undone() const { return books_ == Books::AsTheyWere; }

private:
    QString step_;
    Books books_;
};

/// Runs one statement of such a job.
void executeStep(Database& db, const QString& step, const QString& sql, const Values& values = {});

}  // namespace bx
