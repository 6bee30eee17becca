// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Lookups in the card catalogue.

#include <string>
#include <string_view>

#include "deck/card_record.h"

namespace corvalet::deck {

// The card with this number, or nothing outside 1..44.
const CardRecord* find_card(int number);

// The picture table: entry 0 is "", entry n (1..44) "s<n>.put"; any other
// index gives "".
std::string_view Scrnfile(int index);

// Panel lines, each with its 13-character label or indent.
std::string attribute_line(const CardRecord& card, int i);
std::string challenge_line(const CardRecord& card, int i);

}  // namespace corvalet::deck
