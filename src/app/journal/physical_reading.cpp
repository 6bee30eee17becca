// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/journal/physical_reading.h"

#include <cctype>

#include "app/journal/command_line.h"
#include "catalogue/spreads.h"
#include "core/state.h"
#include "platform/journal/card_list.h"
#include "print/printout.h"

namespace corvalet::app::journal {

// Checks a reading laid out by hand and makes both its record and its printout. The spread is
// looked up first, because its position count says how many cards must follow. Each card then goes
// two ways, into the record and into a State, and printout_text reads that State once all are in
// place. Anything that does not fit throws UsageError, so a caller gets a complete reading or
// none.
PhysicalReading physical_reading(const std::string& letter, const std::vector<std::string>& cards) {
  const catalogue::Spread* spread =
      letter.size() == 1
          ? catalogue::spread_by_key(std::toupper(static_cast<unsigned char>(letter[0])))
          : nullptr;
  if (!spread) throw UsageError("\"" + letter + "\" is not a spread's letter");
  const auto positions = static_cast<std::size_t>(spread->position_count());
  if (cards.size() != positions) {
    throw UsageError(std::string(catalogue::bar_title(*spread)) + " has " +
                     std::to_string(positions) + " positions, not " + std::to_string(cards.size()) +
                     " cards");
  }
  PhysicalReading made;
  platform::PrintedReading& r = made.reading;
  r.spread_letter = spread->key;
  r.spread_name = std::string(catalogue::bar_title(*spread));
  r.source = platform::ReadingSource::PhysicalDeck;
  r.position_count = spread->position_count();
  // The cards go where the program's deal puts its own, and the print layer
  // prints them from there, as it prints a deal.
  State state;
  for (std::size_t k = 0; k < cards.size(); ++k) {
    const auto card = platform::journal::parse_card(cards[k]);
    if (!card) throw UsageError("\"" + cards[k] + "\" is not a card (1 to 44, r for reversed)");
    for (const auto& before : r.cards) {
      // Only the numbers are compared, so "7" and "7r" count as the same card given twice.
      if (before.number == card->number) {
        throw UsageError("card " + std::to_string(card->number) + " is given twice");
      }
    }
    r.cards.push_back(*card);
    // Number and direction share the index k, the card's place on the command line; 2 stands for
    // reversed and 1 for upright.
    state.CardNumberN[k] = static_cast<std::int16_t>(card->number);
    state.P[k] = card->reversed ? 2 : 1;
  }
  made.printout = print::printout_text(state, *spread);
  return made;
}

}  // namespace corvalet::app::journal
