// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A reading's cards as one line of text, the way the journal stores them and
// the way a user types them: numbers in position order, "r" after a reversed
// one ("12 5r 33").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reading_journal.h"

namespace corvalet::platform::journal {

std::string card_list_text(const std::vector<DealtCard>& cards);
// One card as typed: 1..44, "r" or "R" after it for reversed; nothing when
// it is not one.
std::optional<DealtCard> parse_card(std::string_view text);
// A whole line; nothing when any of it is not a card.
std::optional<std::vector<DealtCard>> parse_card_list(std::string_view text);
inline constexpr int kAllCards = 1 << 30;
// The same into `cards`, the first `most` of them; false when any of those
// is not a card.
bool parse_card_list_into(std::string_view text, std::vector<DealtCard>& cards,
                          int most = kAllCards);

}  // namespace corvalet::platform::journal
