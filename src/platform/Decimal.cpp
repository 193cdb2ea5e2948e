#include "platform/Decimal.h"

#include "platform/Error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bx {
namespace {

constexpr qint64 MaxUnits = std::numeric_limits<qint64>::max();

constexpr qint64 powerOfTen(int exponent) {
    qint64 power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

// Only the numbers that a user typed, or what they make together, grow this large: theirs to put right.
[[noreturn]] void overflow() {
    throw InputError("Het getal is te groot");
}

}  // namespace

Decimal Decimal::fromUnits(Wide units) {
    if (units > MaxUnits || units < -MaxUnits) overflow();
    Decimal result;
    result.units_ = static_cast<qint64>(units);
    return result;
}

Decimal Decimal::fromWhole(qint64 whole) {
    return fromUnits(Wide(whole) * Scale);
}

Decimal::Wide Decimal::divide(Wide dividend, Wide divisor, Rounding mode) {
    const bool negative = (dividend < 0) != (divisor < 0);
    if (dividend < 0) dividend = -dividend;
    if (divisor < 0) divisor = -divisor;
    Wide quotient = dividend / divisor;
    const Wide twiceRest = 2 * (dividend % divisor);
    const bool halfGoesUp = mode == Rounding::HalfAwayFromZero || quotient % 2 != 0;
    if (twiceRest > divisor || (twiceRest == divisor && halfGoesUp)) ++quotient;
    return negative ? -quotient : quotient;
}

std::optional<Decimal> Decimal::parse(QStringView text) {
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) text = text.sliced(1);

    constexpr int MaxPlacesRead = 18;
    Wide digits = 0;
    int places = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (const QChar c : text) {
        if ((c == u'.' || c == u',') && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < u'0' || c > u'9') return std::nullopt;
        anyDigit = true;
        if (places == MaxPlacesRead) continue;
        digits = digits * 10 + c.digitValue();
        if (inFraction) ++places;
        if (digits / powerOfTen(places) >= MaxUnits / Scale) return std::nullopt;
    }
    if (!anyDigit) return std::nullopt;
    return fromUnits(divide((negative ? -digits : digits) * Scale, powerOfTen(places), Rounding::HalfEven));
}

Decimal Decimal::fromDouble(double value) {
    const double size = std::fabs(value);
    if (!(size < 1e11)) overflow();
    // A double is good for fifteen digits; whatever it shows beyond those is noise.
    int places = Places;
    for (double limit = 1e7; size >= limit; limit *= 10) --places;
    return fromUnits(Wide(std::llround(value * static_cast<double>(powerOfTen(places)))) * powerOfTen(Places - places));
}

Decimal Decimal::rounded(int places, Rounding mode) const {
    const qint64 step = powerOfTen(Places - std::clamp(places, 0, Places));
    return fromUnits(divide(units_, step, mode) * step);
}

QString Decimal::toString(int minPlaces) const {
    const qint64 size = std::abs(units_);
    QString fraction = QString::number(size % Scale).rightJustified(Places, u'0');
    while (fraction.size() > minPlaces && fraction.endsWith(u'0')) fraction.chop(1);
    return (units_ < 0 ? "-" : "") + QString::number(size / Scale) + (fraction.isEmpty() ? "" : "." + fraction);
}

Decimal operator+(Decimal a, Decimal b) {
    return Decimal::fromUnits(Decimal::Wide(a.units_) + b.units_);
}

Decimal operator-(Decimal a, Decimal b) {
    return Decimal::fromUnits(Decimal::Wide(a.units_) - b.units_);
}

Decimal operator*(Decimal a, Decimal b) {
    return Decimal::fromUnits(Decimal::divide(Decimal::Wide(a.units_) * b.units_, Decimal::Scale, Rounding::HalfEven));
}

Decimal operator/(Decimal a, Decimal b) {
    if (b.isZero()) throw Error("Deling door nul");
    return Decimal::fromUnits(Decimal::divide(Decimal::Wide(a.units_) * Decimal::Scale, b.units_, Rounding::HalfEven));
}

Decimal operator""_dec(const char* digits) {
    return Decimal::parse(QString::fromLatin1(digits)).value();
}

}  // namespace bx
