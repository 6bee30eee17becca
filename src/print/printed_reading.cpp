// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/printed_reading.h"

#include <string>

#include "catalogue/spreads.h"
#include "core/state.h"

namespace corvalet::print {

// Copies the deal and the spread's details into a record for the journal, leaving the state
// unchanged.
platform::PrintedReading printed_reading(const State& state, const catalogue::Spread& spread,
                                         InputMode mode) {
  platform::PrintedReading reading;
  reading.spread_letter = spread.key;
  reading.spread_name = std::string(catalogue::bar_title(spread));
  reading.source = mode == InputMode::Keyboard ? platform::ReadingSource::Keyboard
                                               : platform::ReadingSource::Mouse;
  reading.seed_s = state.deal_time_s;
  reading.position_count = spread.position_count();
  // Runs over kPositions, not position_count, so cards the spread leaves out are kept too;
  // position_count tells how many of the leading ones it uses. Orientation 2 alone counts as
  // reversed.
  for (int k = 0; k < kPositions; ++k) {
    const auto index = static_cast<std::size_t>(k);
    reading.cards.push_back({.number = state.CardNumberN[index], .reversed = state.P[index] == 2});
  }
  return reading;
}

}  // namespace corvalet::print
