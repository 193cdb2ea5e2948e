#pragma once

#include "platform/Value.h"

#include <QDate>
#include <QString>

namespace bx {

/// Makes the system's locale the program's, or Dutch where the system has none.
void useSystemLocale();

/// "." or ",".
QChar DecimalSeparator();

/// How a number is shown. Cutting to two decimals rounds half away from zero.
enum class NumberFormat {
    Plain,     ///< 1199,9
    Fixed,     ///< 1199,90
    Price,     ///< 1199,90 or 0,125: two to eight decimals
    Standard,  ///< 1.199,90
    Currency,  ///< € 1.199,90
};
QString formatNumber(Decimal number, NumberFormat format = NumberFormat::Plain);
/// Reads what a user types: either decimal separator, or a number as formatNumber() writes it.
std::optional<Decimal> parseNumber(const QString& text);

/// The locale's short date as a Qt date format, always with a four-digit year.
QString shortDateFormat();
/// The short date; empty for an invalid date.
QString formatDate(QDate date);
/// By a Qt date format in which "/" is the locale's date separator: "dd-MMM-yyyy" gives "10-mrt-2025".
QString formatDate(QDate date, QString format);
/// Reads three numbers in the locale's order, or an ISO date; invalid when the text is not a date.
QDate parseDate(const QString& text);
/// Reads a date as a user types it: as parseDate() does, or as eight or six digits in the locale's order.
QDate parseTypedDate(const QString& text);
QString monthName(int month);

/// "09:05"; empty for an invalid time.
QString formatTime(QTime time);
/// Reads "9:05" or "9.5"; invalid when the text is not a time.
QTime parseTime(const QString& text);
/// Reads a time as a user types it: as parseTime() does, or as one to four digits ("9", "905", "0905").
QTime parseTypedTime(const QString& text);

/// A field as the user sees it; empty for Null.
QString displayText(const Value& value, NumberFormat format = NumberFormat::Plain);

}  // namespace bx
