#pragma once

#include <QString>

#include <stdexcept>

namespace bx {

/// A failure with a Dutch description that can be shown to the user as it is.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& description) : std::runtime_error(description.toStdString()) {}
};

inline QString describe(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

}  // namespace bx
