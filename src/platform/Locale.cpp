#include "platform/Locale.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>

namespace bx {
namespace {

QChar groupSeparator() {
    return DecimalSeparator() == u',' ? u'.' : u',';
}

QString grouped(QString number) {
    const qsizetype firstDigit = number.startsWith(u'-') ? 1 : 0;
    for (qsizetype at = number.indexOf(DecimalSeparator()) - 3; at > firstDigit; at -= 3) {
        number.insert(at, groupSeparator());
    }
    return number;
}

QChar dateSeparator() {
    for (const QChar c : shortDateFormat()) {
        if (c.isPunct()) return c;
    }
    return u'-';
}

}  // namespace

void useSystemLocale() {
    const QLocale system = QLocale::system();
    QLocale::setDefault(system.language() == QLocale::C ? QLocale(QLocale::Dutch, QLocale::Netherlands) : system);
}

QChar DecimalSeparator() {
    return QLocale().decimalPoint() == "." ? u'.' : u',';
}

QString formatNumber(Decimal number, NumberFormat format) {
    const auto local = [](QString text) { return text.replace(u'.', DecimalSeparator()); };
    if (format == NumberFormat::Plain) return local(number.toString());
    if (format == NumberFormat::Price) return local(number.toString(2));
    QString cents = local(number.rounded(2, Rounding::HalfAwayFromZero).toString(2));
    if (format == NumberFormat::Fixed) return cents;
    return (format == NumberFormat::Currency ? "€ " : "") + grouped(cents);
}

std::optional<Decimal> parseNumber(const QString& text) {
    QString number = QString(text).remove(u'€').trimmed();
    // Only before a decimal separator is the other one a thousands separator: on its own, "1.5" is one and a half.
    const qsizetype decimals = number.indexOf(DecimalSeparator());
    if (decimals >= 0 && number.lastIndexOf(groupSeparator()) < decimals) number.remove(groupSeparator());
    return Decimal::parse(number);
}

QString shortDateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    return format.contains("yyyy") ? format : format.replace("yy", "yyyy");
}

QString formatDate(QDate date) {
    // A long list formats the date of each of its rows, which mostly come in the order of their dates: the last few
    // stay at hand, for the locale that they were made in.
    struct Recent {
        QLocale locale;
        QString format;
        std::array<std::pair<qint64, QString>, 64> dates;
    };
    thread_local Recent recent;
    const QLocale locale;
    if (recent.format.isEmpty() || recent.locale != locale) recent = {locale, shortDateFormat(), {}};
    const qint64 day = date.toJulianDay();
    auto& [known, text] = recent.dates[static_cast<quint64>(day) % recent.dates.size()];
    if (text.isNull() || known != day) {
        known = day;
        text = locale.toString(date, recent.format);
    }
    return text;
}

QString formatDate(QDate date, QString format) {
    if (format.contains(u'/')) format.replace(u'/', dateSeparator());
    if (format.contains("MMM") && !format.contains("MMMM")) {
        format.replace("MMM", "'" + QLocale().monthName(date.month(), QLocale::ShortFormat).remove(u'.') + "'");
    }
    return QLocale().toString(date, format);
}

QDate parseDate(const QString& text) {
    static const QRegularExpression threeNumbers(R"(^\s*(\d{1,4})[-/. ]+(\d{1,2})[-/. ]+(\d{1,4})\.?\s*$)");
    const QRegularExpressionMatch match = threeNumbers.match(text);
    if (!match.hasMatch()) return {};
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    if (match.capturedLength(1) == 4) return {number(1), number(2), number(3)};

    int year = number(3);
    if (match.capturedLength(3) <= 2) year += year < 50 ? 2000 : 1900;
    const QString format = shortDateFormat();
    const bool monthFirst = format.startsWith(u'M');
    return {year, number(monthFirst ? 1 : 2), number(monthFirst ? 2 : 1)};
}

QDate parseTypedDate(const QString& text) {
    if (const QDate date = parseDate(text); date.isValid()) return date;
    static const QRegularExpression digits(R"(^\s*(\d\d)(\d\d)(\d\d|\d{4})\s*$)");
    const QRegularExpressionMatch match = digits.match(text);
    return match.hasMatch() ? parseDate(match.captured(1) + "-" + match.captured(2) + "-" + match.captured(3))
                            : QDate();
}

QString monthName(int month) {
    return QLocale().standaloneMonthName(month);
}

QString formatTime(QTime time) {
    return Value(time).toString();
}

QTime parseTime(const QString& text) {
    static const QRegularExpression hoursAndMinutes(R"(^\s*(\d{1,2})[:.](\d{1,2})(:\d\d)?\s*$)");
    const QRegularExpressionMatch match = hoursAndMinutes.match(text);
    return match.hasMatch() ? QTime(match.captured(1).toInt(), match.captured(2).toInt()) : QTime();
}

QTime parseTypedTime(const QString& text) {
    if (const QTime time = parseTime(text); time.isValid()) return time;
    static const QRegularExpression digits(R"(^\s*(\d{1,2}?)(\d\d)?\s*$)");
    const QRegularExpressionMatch match = digits.match(text);
    if (!match.hasMatch()) return {};
    // "9" and "12" are whole hours; "905" and "0905" are hours and minutes.
    if (match.capturedLength(2) == 0) return QTime(match.captured(1).toInt(), 0);
    return QTime(match.captured(1).toInt(), match.captured(2).toInt());
}

QString displayText(const Value& value, NumberFormat format) {
    switch (value.type()) {
        case Value::Type::Boolean: return value.toBool() ? "Ja" : "Nee";
        case Value::Type::Integer:
            return format == NumberFormat::Plain ? value.toString() : formatNumber(value.toDecimal(), format);
        case Value::Type::Number: return formatNumber(value.toDecimal(), format);
        case Value::Type::Date: return formatDate(value.toDate());
        default: return value.toString();
    }
}

}  // namespace bx
