// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// How often each card came in a set of readings, upright and reversed: the
// cards that keep coming back.

#include <string>
#include <vector>

#include "platform/journal/journal_store.h"

namespace corvalet::app::journal {

struct CardCount {
  int card = 0;
  int upright = 0;
  int reversed = 0;
  int times() const { return upright + reversed; }
};

// The cards that came, most often first (then by number); only the cards
// each spread shows count.
std::vector<CardCount> card_counts(const std::vector<platform::journal::EntrySummary>& entries);
std::string card_counts_text(const std::vector<CardCount>& counts, std::size_t readings);

}  // namespace corvalet::app::journal
