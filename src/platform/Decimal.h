#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace bx {

enum class Rounding { HalfEven, HalfAwayFromZero };

/// An exact amount or quantity with eight decimals, up to about 92 billion. Overflow and division by zero throw.
/// Products and quotients are rounded half to even at the eighth decimal.
class Decimal {
public:
    static constexpr int Places = 8;

    constexpr Decimal() = default;
    template <std::integral Whole>
    Decimal(Whole whole) : Decimal(fromWhole(static_cast<qint64>(whole))) {}

    /// Reads "-12.5" or "-12,5": an optional sign, digits and at most one separator.
    static std::optional<Decimal> parse(QStringView text);
    /// Recovers the decimal number that a database column holds as a double.
    static Decimal fromDouble(double value);

    [[nodiscard]] Decimal rounded(int places, Rounding mode) const;
    [[nodiscard]] Decimal abs() const { return units_ < 0 ? -*this : *this; }
    bool isZero() const { return units_ == 0; }
    bool isWhole() const { return units_ % Scale == 0; }
    int sign() const { return (units_ > 0) - (units_ < 0); }

    /// The whole part; the decimals are cut off.
    qint64 toLong() const { return units_ / Scale; }
    double toDouble() const { return static_cast<double>(units_) / Scale; }
    /// With a decimal point and without trailing zeros beyond `minPlaces`. Users get to see formatNumber() instead.
    QString toString(int minPlaces = 0) const;

    Decimal operator-() const { return Decimal() - *this; }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    friend constexpr auto operator<=>(Decimal, Decimal) = default;

private:
    static constexpr qint64 Scale = 100'000'000;
    __extension__ using Wide = __int128;

    static Decimal fromWhole(qint64 whole);
    static Decimal fromUnits(Wide units);
    static Wide divide(Wide dividend, Wide divisor, Rounding mode);

    qint64 units_ = 0;
};

/// An exact literal: `12.71_dec`.
Decimal operator""_dec(const char* digits);

}  // namespace bx
