// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The journal of readings as the printer channels see it: a place that keeps
// a printout together with the reading it came from.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvalet::platform {

struct DealtCard {
  int number = 0;  // 1..44
  bool reversed = false;
};

// Where a reading came from: the program's deal in one of its input modes, or
// cards laid out from a deck on the table and typed in.
enum class ReadingSource { Keyboard, Mouse, PhysicalDeck };

struct PrintedReading {
  char spread_letter = 0;   // its key on the main menu
  std::string spread_name;  // "Celtic Cross"
  ReadingSource source = ReadingSource::Keyboard;
  std::optional<std::int64_t> seed_s;  // the clock second that seeded the deal; none for a deck
  int position_count = 0;              // the positions the spread shows
  // The program's deal: all 13 cards, position order; a deck's: its positions'.
  std::vector<DealtCard> cards;
};

struct KeepResult {
  bool kept = false;
  std::string why_not;  // when not kept: what went wrong, for one line on stderr
};

class ReadingJournal {
 public:
  virtual ~ReadingJournal() = default;
  // Keeps one printout, byte for byte, with its reading, or keeps nothing.
  virtual KeepResult keep(const PrintedReading& reading, std::string_view printout) = 0;
};

}  // namespace corvalet::platform
