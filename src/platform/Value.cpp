#include "platform/Value.h"

#include "platform/Error.h"
#include "platform/Text.h"

#include <utility>

namespace bx {
namespace {

template <typename T>
int order(const T& a, const T& b) {
    return (b < a) - (a < b);
}

}  // namespace

int Value::toInt() const {
    const qint64 whole = toLong();
    if (!std::in_range<int>(whole)) throw InputError("Het getal is te groot");
    return static_cast<int>(whole);
}

qint64 Value::toLong() const {
    return type() == Type::Integer ? std::get<qint64>(data_) : toDecimal().toLong();
}

Decimal Value::toDecimal() const {
    switch (type()) {
        case Type::Boolean: return std::get<bool>(data_) ? 1 : 0;
        case Type::Integer: return std::get<qint64>(data_);
        case Type::Number: return std::get<Decimal>(data_);
        case Type::Text: return Decimal::parse(std::get<QString>(data_)).value_or(0);
        default: return 0;
    }
}

QString Value::toString() const {
    switch (type()) {
        case Type::Boolean:
        case Type::Integer: return QString::number(toLong());
        case Type::Number: return std::get<Decimal>(data_).toString();
        case Type::Text: return std::get<QString>(data_);
        case Type::Date: return std::get<QDate>(data_).toString(Qt::ISODate);
        case Type::Time: return std::get<QTime>(data_).toString(Qt::ISODate).first(5);
        default: return {};
    }
}

QDate Value::toDate() const {
    return type() == Type::Date ? std::get<QDate>(data_) : QDate::fromString(toString(), Qt::ISODate);
}

QTime Value::toTime() const {
    return type() == Type::Time ? std::get<QTime>(data_) : QTime::fromString(toString(), Qt::ISODate);
}

QByteArray Value::toBytes() const {
    return type() == Type::Blob ? std::get<QByteArray>(data_) : toString().toUtf8();
}

bool Value::operator==(const Value& other) const {
    if (type() == other.type()) return data_ == other.data_;
    return !isNull() && !other.isNull() && toBytes() == other.toBytes();
}

int compareValues(const Value& a, const Value& b) {
    using Type = Value::Type;
    if (a.isNull() || b.isNull()) return order(!a.isNull(), !b.isNull());
    if (a.type() == Type::Integer && b.type() == Type::Integer) return order(a.toLong(), b.toLong());
    if (a.isNumeric() && b.isNumeric()) return order(a.toDecimal(), b.toDecimal());
    if (a.type() == Type::Date && b.type() == Type::Date) return order(a.toDate(), b.toDate());
    return compareNames(a.toString(), b.toString());
}

bool sameKey(const Value& a, const Value& b) {
    if (a.type() == Value::Type::Integer && b.type() == Value::Type::Integer) return a == b;
    return sameText(a.toString(), b.toString());
}

Value nullIfEmpty(const QString& text) {
    return text.isEmpty() ? Value() : Value(text);
}

}  // namespace bx
