// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/card_block.h"

#include "deck/card_catalogue.h"
#include "platform/printer.h"

namespace corvalet::print {

void Header(platform::Printer& out, int card_number, std::int32_t positive) {
  const deck::CardRecord* card = deck::find_card(card_number);
  if (!card) return;
  out.write(card->print_name);
  if (!card->print_subtitle.empty()) out.write(card->print_subtitle);
  if (positive == 1) {
    for (std::string_view line : card->print_attributes) out.write(line);
  } else if (positive == 2) {
    for (std::string_view line : card->print_challenges) out.write(line);
  }
}

}  // namespace corvalet::print
