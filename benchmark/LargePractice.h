#pragma once

#include "core/Context.h"

namespace bx::bench {

/// The proposals that wait for a run, however large the practice.
inline constexpr int Proposals = 1000;

/// Gives the delivered database ten years of work, up to today: 20,000 cards, 200,000 appointments, 100,000 invoices
/// and 500,000 ledger lines, each divided by `divisor`.
void fillPractice(Context& context, int divisor);

}  // namespace bx::bench
