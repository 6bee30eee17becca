// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the journal keeps of the reading a printout comes from.

#include "core/screen_id.h"
#include "platform/reading_journal.h"

namespace corvalet {
struct State;
}

namespace corvalet::catalogue {
struct Spread;
}

namespace corvalet::print {

// The deal in `state` (all 13 cards, and the second that seeded it) as a
// reading of `spread` made in `mode`.
platform::PrintedReading printed_reading(const State& state, const catalogue::Spread& spread,
                                         InputMode mode);

}  // namespace corvalet::print
