#pragma once

#include <QString>

#include <stdexcept>

namespace bx {

/// A failure with a Dutch description that can be shown to the user as it is.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& description) : std::runtime_error(description.toStdString()) {}
};

/// What the user can put right: input that cannot be taken, or something to be chosen or filled in first. It is told in
/// plain words, never with the words around an unexpected failure.
class InputError : public Error {
public:
    using Error::Error;
};

inline QString describe(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

}  // namespace bx
