// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// How entries read on a terminal and in a plain-text export.

#include <string>

#include "platform/journal/journal_store.h"

namespace corvalet::app::journal {

// One line of a list: number, date and time, spread, how it was made, and
// the first cards the spread shows.
std::string summary_line(const platform::journal::EntrySummary& entry);
// The printout as a terminal shows it: its "\n\r" line ends as "\n".
std::string terminal_text(std::string_view printout);
// A whole entry: a line saying what it is, the printout, the note.
std::string entry_text(const platform::journal::Entry& entry);
// The name of a card number, from the card catalogue ("The Magician").
std::string card_name(int number);

}  // namespace corvalet::app::journal
