// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The print lines of one card.

#include <cstdint>
#include <string>

namespace corvalet::print {

// Header1..Header44, with Int's choice among them: the card block of one card.
// Name line, subtitle line where the card has one, then the attribute pair
// for orientation 1 or the challenge pair for 2; for another orientation only
// the first two. A number outside 1..44 writes nothing.
void Header(std::string& out, int card_number, std::int32_t positive);

}  // namespace corvalet::print
