// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/card_block.h"

#include "deck/card_catalogue.h"

namespace corvalet::print {

// Looks the card up in the catalogue and appends its stored strings to out as they are, adding no
// line ends and keeping earlier text, so successive calls build one printout.
void Header(std::string& out, int card_number, std::int32_t positive) {
  const deck::CardRecord* card = deck::find_card(card_number);
  if (!card) return;
  out.append(card->print_name);
  if (!card->print_subtitle.empty()) out.append(card->print_subtitle);
  if (positive == 1) {
    for (std::string_view line : card->print_attributes) out.append(line);
  } else if (positive == 2) {
    for (std::string_view line : card->print_challenges) out.append(line);
  }
}

}  // namespace corvalet::print
