#pragma once

#include "platform/Decimal.h"
#include "platform/Error.h"

namespace bx {

/// Throws from a billion on. A Decimal holds more, but a few such amounts make a balance that overflows in every
/// window, including the one in which they could be put right.
inline Decimal checkedAmount(Decimal amount) {
    if (amount.abs() >= 1'000'000'000) throw InputError("Het getal is te groot");
    return amount;
}

/// The years in which a date that the user enters must lie.
inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2099;

}  // namespace bx
