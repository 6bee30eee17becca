// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/journal/card_stats.h"

#include <algorithm>
#include <array>

#include "app/journal/entry_text.h"
#include "deck/card_record.h"

namespace corvalet::app::journal {
namespace {

// Tallies the shown cards of a list of entries and sets the tally out as a table. card_counts
// fills one slot per card number, drops the cards that never came and sorts the rest;
// card_counts_text prints its rows in the order it is given, so that sort alone settles the order
// of the table. The number of readings is passed in separately because the counts cannot give it:
// one reading may show several cards.
std::string column(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

std::vector<CardCount> card_counts(const std::vector<platform::journal::EntrySummary>& entries) {
  std::array<CardCount, deck::kCards> all{};
  for (int n = 1; n <= deck::kCards; ++n) all[static_cast<std::size_t>(n - 1)].card = n;
  for (const auto& e : entries) {
    for (const platform::DealtCard& card : e.shown_cards()) {
      // A number outside the catalogue would index outside the array, so it is left out of the
      // count.
      if (card.number < 1 || card.number > deck::kCards) continue;
      CardCount& count = all[static_cast<std::size_t>(card.number - 1)];
      ++(card.reversed ? count.reversed : count.upright);
    }
  }
  std::vector<CardCount> came;
  for (const CardCount& c : all)
    if (c.times() > 0) came.push_back(c);
  // The list is in number order here, and a stable sort keeps that order among equal counts: cards
  // 3 and 7 twice each and card 12 five times give 12, 3, 7.
  std::stable_sort(came.begin(), came.end(),
                   [](const CardCount& a, const CardCount& b) { return a.times() > b.times(); });
  return came;
}

std::string card_counts_text(const std::vector<CardCount>& counts, std::size_t readings) {
  std::string text = std::to_string(readings) + (readings == 1 ? " reading\n" : " readings\n");
  if (counts.empty()) return text;
  text += "card  name                  times  upright  reversed\n";
  for (const CardCount& c : counts) {
    std::string name = card_name(c.card);
    if (name.size() < 20) name.append(20 - name.size(), ' ');
    // The widths follow the heading: 4 for the number, 2 spaces, 20 for the name, then 7, 9 and
    // 10. Longer text is not cut; it pushes the rest of its row to the right.
    text += column(std::to_string(c.card), 4) + "  " + name + column(std::to_string(c.times()), 7) +
            column(std::to_string(c.upright), 9) + column(std::to_string(c.reversed), 10) + "\n";
  }
  return text;
}

}  // namespace corvalet::app::journal
