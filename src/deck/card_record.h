// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One card of the 44-card deck: its picture, its on-screen panel and its
// printout lines.

#include <array>
#include <string_view>

namespace corvalet::deck {

inline constexpr int kCards = 44;
inline constexpr int kPhrases = 5;

struct CardRecord {
  int number = 0;             // 1..44
  std::string_view picture;   // "s1.put" .. "s44.put"
  std::string_view title;     // number, two spaces, name (<= 19 chars)
  std::string_view subtitle;  // indented 3 (cards 1-9) or 4 spaces; empty when absent
  std::array<std::string_view, kPhrases> attributes;  // upper case, <= 37 chars each
  std::string_view challenge_label;  // "CHALLENGES:  " card 1, else "CHALLANGES:  "
  std::array<std::string_view, kPhrases> challenges;  // upper case, <= 37 chars each
  // Print lines, each stored whole with its trailing blank and line end.
  std::string_view print_name;      // "Card Number n - NAME \n\r" (\n\n\r if no subtitle)
  std::string_view print_subtitle;  // empty when absent
  std::array<std::string_view, 2> print_attributes;  // "ATTRIBUTES: ...\n\r", "...\n\n\r"
  std::array<std::string_view, 2> print_challenges;  // "CHALLANGES: ...\n\r", "...\n\n\r"
};

// Defined in data/cards.cpp; element i is card i + 1.
extern const std::array<CardRecord, kCards> kCardCatalogue;

}  // namespace corvalet::deck
