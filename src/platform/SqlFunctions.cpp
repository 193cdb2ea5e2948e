#include "platform/SqlFunctions.h"

#include "platform/Decimal.h"
#include "platform/Error.h"
#include "platform/Text.h"

#include <sqlite3.h>

#include <algorithm>

namespace bx {
namespace {

Decimal decimalOf(sqlite3_value* value) {
    if (sqlite3_value_type(value) == SQLITE_INTEGER) return sqlite3_value_int64(value);
    return Decimal::fromDouble(sqlite3_value_double(value));
}

/// No exception may pass through SQLite's C code.
template <typename Work>
void reportingErrors(sqlite3_context* call, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        sqlite3_result_error(call, error.what(), -1);
    }
}

/// SQLite hands out zeroed memory, which is a Decimal of 0.
Decimal* runningSum(sqlite3_context* call) {
    return static_cast<Decimal*>(sqlite3_aggregate_context(call, sizeof(Decimal)));
}

void sumStep(sqlite3_context* call, int, sqlite3_value** arguments) {
    if (Decimal* sum = runningSum(call)) reportingErrors(call, [&] { *sum += decimalOf(arguments[0]); });
}

// The results are always real numbers, so that dividing them never becomes an integer division.
void sumResult(sqlite3_context* call) {
    if (const Decimal* sum = runningSum(call)) {
        sqlite3_result_double(call, sum->toDouble());
    } else {
        sqlite3_result_error_nomem(call);
    }
}

template <Rounding mode>
void roundNumber(sqlite3_context* call, int count, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return;
    const int places = count > 1 ? sqlite3_value_int(arguments[1]) : 0;
    reportingErrors(call,
                    [&] { sqlite3_result_double(call, decimalOf(arguments[0]).rounded(places, mode).toDouble()); });
}

void nameKeyOf(sqlite3_context* call, int, sqlite3_value** arguments) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (text) sqlite3_result_text(call, nameKey(QString::fromUtf8(text)).toUtf8().constData(), -1, SQLITE_TRANSIENT);
}

int collateNames(void*, int sizeA, const void* bytesA, int sizeB, const void* bytesB) {
    const auto* a = static_cast<const unsigned char*>(bytesA);
    const auto* b = static_cast<const unsigned char*>(bytesB);
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    // Most names differ before their first accent, and then nothing needs converting.
    const int shared = std::min(sizeA, sizeB);
    int same = 0;
    for (; same < shared && a[same] < 0x80 && b[same] < 0x80; ++same) {
        if (const int difference = lower(a[same]) - lower(b[same])) return difference;
    }
    if (same == sizeA && same == sizeB) return 0;
    return compareNames(QString::fromUtf8(reinterpret_cast<const char*>(a + same), sizeA - same),
                        QString::fromUtf8(reinterpret_cast<const char*>(b + same), sizeB - same));
}

}  // namespace

void addSqlFunctions(sqlite3* connection) {
    constexpr int Flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    const auto addScalar = [&](const char* name, int arguments, auto function) {
        return sqlite3_create_function(connection, name, arguments, Flags, nullptr, function, nullptr, nullptr);
    };
    const bool failed = sqlite3_create_function(connection, "sum", 1, Flags, nullptr, nullptr, sumStep, sumResult) ||
                        addScalar("round", 1, roundNumber<Rounding::HalfEven>) ||
                        addScalar("round", 2, roundNumber<Rounding::HalfEven>) ||
                        addScalar("round_away", 2, roundNumber<Rounding::HalfAwayFromZero>) ||
                        addScalar("name_key", 1, nameKeyOf) ||
                        sqlite3_create_collation(connection, "NAMES", SQLITE_UTF8, nullptr, collateNames);
    if (failed) throw Error(QString::fromUtf8(sqlite3_errmsg(connection)));
}

}  // namespace bx
