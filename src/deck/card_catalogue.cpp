// SPDX-License-Identifier: GPL-2.0-or-later
#include "deck/card_catalogue.h"

namespace corvalet::deck {
namespace {
// Finds a card's record by number and builds its panel lines, putting a label before phrase 0 and
// an equally wide indent before the others so that the phrases line up.
constexpr std::string_view kAttributeLabel = "ATTRIBUTES:  ";
constexpr std::string_view kIndent = "             ";
}  // namespace

const CardRecord* find_card(int number) {
  if (number < 1 || number > kCards) return nullptr;
  // Card 44 is element 43; the check above keeps the subtraction in range.
  return &kCardCatalogue[static_cast<std::size_t>(number - 1)];
}

std::string_view Scrnfile(int index) {
  const CardRecord* card = find_card(index);
  return card ? card->picture : std::string_view{};
}

std::string attribute_line(const CardRecord& card, int i) {
  return std::string(i == 0 ? kAttributeLabel : kIndent) + std::string(card.attributes[i]);
}

std::string challenge_line(const CardRecord& card, int i) {
  return std::string(i == 0 ? card.challenge_label : kIndent) + std::string(card.challenges[i]);
}

}  // namespace corvalet::deck
