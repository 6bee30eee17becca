// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/journal/card_list.h"

#include <charconv>

namespace corvalet::platform::journal {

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
  DealtCard card;
  if (!text.empty() && (text.back() == 'r' || text.back() == 'R')) {
    card.reversed = true;
    text.remove_suffix(1);
  }
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), card.number);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (card.number < 1 || card.number > 44) return std::nullopt;
  return card;
}

bool parse_card_list_into(std::string_view text, std::vector<DealtCard>& cards) {
  cards.clear();
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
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
