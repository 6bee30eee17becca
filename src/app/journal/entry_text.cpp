// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/journal/entry_text.h"

#include <algorithm>
#include <span>

#include "deck/card_record.h"
#include "platform/journal/card_list.h"

namespace corvalet::app::journal {
namespace {

// Turns entries into text for people to read. summary_line makes one row in columns from a summary
// alone, while entry_text joins a heading, the cards, the printout and the note of a whole entry.
// Both take the cards from shown_cards(), and both put the stored time through a helper that swaps
// its "T" for a space. The limit here holds for the rows only; a whole entry names all its shown
// cards.
constexpr std::size_t kListedCards = 5;

// "2026-12-26T10:32:01+01:00" as "2026-12-26 10:32".
std::string short_time(const std::string& kept_at) {
  std::string t = kept_at.substr(0, 16);
  if (t.size() > 10 && t[10] == 'T') t[10] = ' ';
  return t;
}

std::string long_time(const std::string& kept_at) {
  std::string t = kept_at;
  if (t.size() > 10 && t[10] == 'T') t[10] = ' ';
  // Position 19 is just after the seconds, so the offset is set apart: "2026-12-26T10:32:01+01:00"
  // becomes "2026-12-26 10:32:01 +01:00". A text that ends there gets no space.
  if (t.size() > 19) t.insert(19, " ");
  return t;
}

std::string_view how_made(platform::ReadingSource source) {
  // A physical deck has its own short word here, which fits the column of 8 in summary_line.
  return source == platform::ReadingSource::PhysicalDeck ? "deck"
                                                         : platform::journal::source_name(source);
}

}  // namespace

std::string card_name(int number) {
  if (number < 1 || number > deck::kCards) return "?";
  const std::string_view title = deck::kCardCatalogue[static_cast<std::size_t>(number - 1)].title;
  // The name is what follows the first pair of spaces in the catalogue title; a title without such
  // a pair is used whole.
  const std::size_t gap = title.find("  ");
  return std::string(gap == std::string_view::npos ? title : title.substr(gap + 2));
}

std::string summary_line(const platform::journal::EntrySummary& e) {
  // A list runs to a line per entry of the whole journal: one string, built
  // in place.
  std::string line;
  line.reserve(96);
  const std::string number = std::to_string(e.number);
  // Pads on the left, so 42 gets three spaces. A number of six digits is not cut and shifts its
  // row by one.
  if (number.size() < 5) line.append(5 - number.size(), ' ');
  line += number;
  line += "  ";
  line += short_time(e.kept_at);
  line += "  ";
  line += e.spread_letter;
  line += ' ';
  line += e.spread_name;
  if (e.spread_name.size() < 28) line.append(28 - e.spread_name.size(), ' ');
  line += ' ';
  const std::string_view how = how_made(e.source);
  line += how;
  if (how.size() < 8) line.append(8 - how.size(), ' ');
  const std::span<const platform::DealtCard> shown = e.shown_cards();
  // first() may not be asked for more cards than there are, hence the min. Seven shown cards give
  // five and then " ...".
  for (const platform::DealtCard& card : shown.first(std::min(shown.size(), kListedCards))) {
    line += ' ';
    line += std::to_string(card.number);
    if (card.reversed) line += 'r';
  }
  if (shown.size() > kListedCards) line += " ...";
  line += '\n';
  return line;
}

std::string terminal_text(std::string_view printout) {
  std::string text;
  text.reserve(printout.size());
  // Drops each carriage return wherever it stands, not only those beside a line feed.
  for (const char c : printout)
    if (c != '\r') text += c;
  return text;
}

std::string entry_text(const platform::journal::Entry& entry) {
  const auto& e = entry.summary;
  std::string text = "Entry " + std::to_string(e.number) + ", kept " + long_time(e.kept_at) + ": " +
                     e.spread_name + " (" + std::string(1, e.spread_letter) + "), ";
  if (e.source == platform::ReadingSource::PhysicalDeck) {
    text += "laid out from a physical deck";
  } else {
    text += std::string(platform::journal::source_name(e.source)) + " mode";
    // The seed is named only when the entry has one, and not at all for a physical deck, which was
    // not dealt by the clock.
    if (entry.seed_s) text += ", dealt at clock second " + std::to_string(*entry.seed_s);
  }
  const std::span<const platform::DealtCard> shown = e.shown_cards();
  text += "\nCards: " + platform::journal::card_list_text({shown.begin(), shown.end()}) + "\n\n";
  text += terminal_text(entry.printout);
  // The note's line is there even when the note is empty, so each entry ends alike.
  text += "Note: " + entry.note + "\n";
  return text;
}

}  // namespace corvalet::app::journal
