// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A reading laid out with a deck on the table: the cards as the user typed
// them, and the printout the program would print for them.

#include <string>
#include <vector>

#include "platform/reading_journal.h"

namespace corvalet::app::journal {

struct PhysicalReading {
  platform::PrintedReading reading;
  std::string printout;
};

// `letter` names the spread by its main-menu key, `cards` are "12", "5r",
// ... one for each of its positions, no card twice. Throws UsageError when
// they do not make a reading.
PhysicalReading physical_reading(const std::string& letter, const std::vector<std::string>& cards);

}  // namespace corvalet::app::journal
