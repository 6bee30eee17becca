// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Reads back a print-to-file output: one printout after another, each a
// spread's title line, every position's heading with a whole card block, the
// footer and the closing line, and not a form feed anywhere.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "catalogue/spreads.h"
#include "deck/card_catalogue.h"
#include "deck/card_record.h"
#include "print/footer_notice.h"

namespace corvalet::soak {

inline constexpr std::string_view kClosingLine =
    "Not for Commercial use - For Entertainment Only \n\n\r";

struct PrintoutReport {
  std::size_t printouts = 0;
  std::map<std::string, std::size_t> by_spread;  // title line (without its line ends) -> count
  std::string error;                             // the first fault found; empty when all is well
};

namespace detail {

// Length of the card block at `at` in any of its two printed orientations, or 0.
inline std::size_t card_block_at(std::string_view text, std::size_t at) {
  for (int number = 1; number <= deck::kCards; ++number) {
    const deck::CardRecord* card = deck::find_card(number);
    if (!card) continue;
    std::string head(card->print_name);
    head += card->print_subtitle;
    for (const auto& lines : {card->print_attributes, card->print_challenges}) {
      const std::string block = head + std::string(lines[0]) + std::string(lines[1]);
      if (text.substr(at, block.size()) == block) return block.size();
    }
  }
  return 0;
}

inline std::string where(std::size_t offset) {
  return "at byte " + std::to_string(offset) + ": ";
}

}  // namespace detail

inline PrintoutReport check_printouts(std::string_view file) {
  PrintoutReport report;
  auto fail = [&](std::size_t at, const std::string& why) {
    if (report.error.empty()) report.error = detail::where(at) + why;
    return report;
  };
  if (const auto ff = file.find('\f'); ff != std::string_view::npos) return fail(ff, "a form feed");
  std::size_t at = 0;
  while (at < file.size()) {
    const catalogue::Spread* spread = nullptr;
    for (const auto& s : catalogue::kSpreadTable)
      if (file.substr(at).starts_with(s.print_title)) spread = &s;
    if (!spread) return fail(at, "a printout that does not begin with a spread's title line");
    const std::size_t start = at;
    at += spread->print_title.size();
    for (const auto& position : spread->positions) {
      if (!file.substr(at).starts_with(position.print_heading))
        return fail(at, "expected the heading \"" + std::string(position.print_heading) + "\"");
      at += position.print_heading.size();
      const std::size_t block = detail::card_block_at(file, at);
      if (block == 0) return fail(at, "no whole card block after a heading");
      at += block;
    }
    std::string footer = "\n\n\r";
    footer += print::kFooterNotice;
    footer += spread->footer_notice_end;
    footer += kClosingLine;
    if (!file.substr(at).starts_with(footer))
      return fail(at, "the printout from byte " + std::to_string(start) +
                          " does not end with the footer and the closing line");
    at += footer.size();
    ++report.printouts;
    std::string title(spread->print_title);
    while (!title.empty() && (title.back() == '\n' || title.back() == '\r' || title.back() == ' '))
      title.pop_back();
    ++report.by_spread[title];
  }
  return report;
}

}  // namespace corvalet::soak
