#pragma once

// Makes Qt's and our own values readable in the report of a failed test.

#include "platform/Value.h"

#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << date.toString(Qt::ISODate).toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

namespace bx {

inline void PrintTo(const Decimal& number, std::ostream* out) {
    *out << number.toString();
}

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.isNull() ? "Null" : value.toString());
}

}  // namespace bx
