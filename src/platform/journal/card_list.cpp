// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/journal/card_list.h"

namespace corvalet::platform::journal {

// Writes cards as blank-separated words and reads them back. Both list readers go through
// parse_card, so they accept the same words; the writer checks no numbers. An empty list becomes
// empty text, which reads back as an empty list.
std::string card_list_text(const std::vector<DealtCard>& cards) {
  std::string text;
  for (const DealtCard& card : cards) {
    if (!text.empty()) text += ' ';
    text += std::to_string(card.number);
    if (card.reversed) text += 'r';
  }
  return text;
}

std::optional<DealtCard> parse_card(std::string_view text) {
  // By hand: a list of every entry of a journal reads its cards here.
  DealtCard card;
  if (!text.empty() && (text.back() == 'r' || text.back() == 'R')) {
    card.reversed = true;
    text.remove_suffix(1);
  }
  // At most three digits, so the sum below cannot overflow; leading zeros pass within that.
  if (text.empty() || text.size() > 3) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    card.number = card.number * 10 + (c - '0');
  }
  if (card.number < 1 || card.number > 44) return std::nullopt;
  return card;
}

// Words past the first most cards are not looked at: "5 x" succeeds with most at 1. On false,
// cards keeps those read before the bad word.
bool parse_card_list_into(std::string_view text, std::vector<DealtCard>& cards, int most) {
  cards.clear();
  while (!text.empty() && static_cast<int>(cards.size()) < most) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    // Blanks in a row give empty words, which are skipped.
    if (!word.empty()) {
      auto card = parse_card(word);
      if (!card) return false;
      cards.push_back(*card);
    }
    if (space == std::string_view::npos) break;
    text.remove_prefix(space + 1);
  }
  return true;
}

std::optional<std::vector<DealtCard>> parse_card_list(std::string_view text) {
  std::vector<DealtCard> cards;
  if (!parse_card_list_into(text, cards)) return std::nullopt;
  return cards;
}

}  // namespace corvalet::platform::journal
