#include "bookkeeping/rules/Closings.h"

#include "core/rules/MasterTables.h"

namespace bx {

Closing latestClosing(Database& db) {
    const QDate date = readClosingDate(db);
    return {date,
            db.scalar("SELECT min(FixedDate) FROM ScrGeneral WHERE DateClosure = ?", date).toCode<AfsluitSoort>()};
}

void recordClosing(Database& db, Closing closing) {
    db.insert("ScrGeneral", {{"DateClosure", closing.date}, {"FixedDate", closing.kind}});
}

bool LockPeriod(Context& context, QDate through) {
    if (through <= context.gdatClosingDate) return false;
    recordClosing(context.gcnMain, {through, AfsluitSoort::PeriodLocked});
    context.gdatClosingDate = readClosingDate(context.gcnMain);
    return true;
}

Unlocking unlocking(Database& db) {
    const Closing latest = latestClosing(db);
    if (latest.kind != AfsluitSoort::PeriodLocked) return Unlocking::YearClosed;
    const bool earlier = db.exists("SELECT 1 FROM ScrGeneral WHERE DateClosure < ? AND FixedDate <> ?", latest.date,
                                   AfsluitSoort::VatPeriodEnd);
    return earlier ? Unlocking::Possible : Unlocking::LastClosing;
}

bool UnlockPeriod(Context& context) {
    Database& db = context.gcnMain;
    if (unlocking(db) != Unlocking::Possible) return false;
    const Closing latest = latestClosing(db);
    db.execute("DELETE FROM ScrGeneral WHERE DateClosure = ? AND FixedDate = ?", latest.date, latest.kind);
    context.gdatClosingDate = readClosingDate(db);
    return true;
}

void executeStep(Database& db, const QString& step, const QString& sql, const Values& values) {
    try {
        db.execute(sql, values);
    } catch (const Error& error) {
        throw StepError(step, error);
    }
}

}  // namespace bx
