#pragma once

#include "platform/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace bx {

/// What one field holds. Anything that can be stored converts to it; an invalid date or time and an empty optional
/// are Null. The accessors read Null as 0, false, empty text or an invalid date.
class Value {
public:
    enum class Type { Null, Boolean, Integer, Number, Text, Date, Time, Blob };

    Value() = default;
    Value(std::nullopt_t) {}
    template <std::same_as<bool> Bool>
    Value(Bool flag) : data_(flag) {}
    template <std::integral Whole>
    requires(!std::same_as<Whole, bool>) Value(Whole whole) : data_(static_cast<qint64>(whole)) {}
    template <typename Code>
    requires std::is_enum_v<Code> Value(Code code) : data_(static_cast<qint64>(code)) {}
    template <typename T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}
    Value(Decimal number) : data_(number) {}
    Value(QString text) : data_(std::move(text)) {}
    Value(const char* text) : data_(QString::fromUtf8(text)) {}
    Value(QDate date) : data_(date.isValid() ? Data(date) : Data()) {}
    Value(QTime time) : data_(time.isValid() ? Data(time) : Data()) {}
    Value(QByteArray bytes) : data_(std::move(bytes)) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumeric() const { return type() == Type::Boolean || type() == Type::Integer || type() == Type::Number; }

    bool toBool() const { return !toDecimal().isZero(); }
    int toInt() const;
    qint64 toLong() const;
    /// Text that is not a number reads as 0.
    Decimal toDecimal() const;
    /// The text as it is stored: a decimal point, ISO dates. Users get to see displayText() instead.
    QString toString() const;
    QDate toDate() const;
    QTime toTime() const;
    QByteArray toBytes() const;
    template <typename Code>
    Code toCode() const {
        return static_cast<Code>(toInt());
    }

    /// Exact: case counts, and Null equals only Null.
    bool operator==(const Value& other) const;

private:
    using Data = std::variant<std::monostate, bool, qint64, Decimal, QString, QDate, QTime, QByteArray>;
    Data data_;
};

using Values = std::vector<Value>;

/// The order of a sorted list: Null first, numbers by size, dates by age, text as names. Negative, zero or positive.
int compareValues(const Value& a, const Value& b);
/// Whether two keys name the same row: regardless of case, and with Null as empty text.
bool sameKey(const Value& a, const Value& b);
Value nullIfEmpty(const QString& text);

}  // namespace bx
