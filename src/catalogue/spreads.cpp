// SPDX-License-Identifier: GPL-2.0-or-later
#include "catalogue/spreads.h"

#include <vector>

#include "core/check.h"

namespace corvalet::catalogue {
namespace {

// Turns the table's rows into menu bars and finds a spread by its key or row number. A reading's
// spread travels between screens as a row number: position_menu gets it from index_of, and
// spread_at turns it back. The bars are built once, on first use, and handed out by reference.
screen::MenuBar make_bar(const std::array<std::string_view, 6>& rows) {
  screen::MenuBar bar;
  const auto& common = screen::common_bar_rows();
  for (int i = 0; i < 3; ++i) bar[i] = common[i];
  for (int i = 0; i < 6; ++i) bar[i + 3] = screen::to_cp437(rows[i]);
  return bar;
}

}  // namespace

const Spread* spread_by_key(int key) {
  for (const Spread& s : spreads())
    if (s.key == key) return &s;
  return nullptr;
}

std::size_t index_of(const Spread& spread) {
  const auto table = spreads();
  // The address gives the row number, so a copy of a spread fails here even with equal contents.
  CORVALET_CHECK(&spread >= table.data() && &spread < table.data() + table.size());
  return static_cast<std::size_t>(&spread - table.data());
}

const Spread& spread_at(std::size_t row) {
  const auto table = spreads();
  CORVALET_CHECK(row < table.size());
  return table[row];
}

NextScreen position_menu(const Spread& spread, InputMode mode) {
  return corvalet::position_menu(mode, index_of(spread));
}

const screen::MenuBar& spread_bar(const Spread& spread) {
  // One bar for each row in table order, so index_of picks the right one.
  static const std::vector<screen::MenuBar> bars = [] {
    std::vector<screen::MenuBar> all;
    for (const Spread& s : spreads()) all.push_back(make_bar(s.bar_rows));
    return all;
  }();
  return bars[index_of(spread)];
}

std::string_view bar_title(const Spread& spread) {
  // Row 3 runs "║ P. Print║ title ║ Z. Info ║": the title is the second cell.
  constexpr std::string_view kFrame = "║";
  std::string_view row = spread.bar_rows[0];
  for (int frame = 0; frame < 2; ++frame) {
    const std::size_t at = row.find(kFrame);
    CORVALET_CHECK(at != std::string_view::npos);
    // The frame character takes three bytes in UTF-8; skipping its full size keeps the rest whole.
    row.remove_prefix(at + kFrame.size());
  }
  row = row.substr(0, row.find(kFrame));
  const std::size_t first = row.find_first_not_of(' ');
  // A blank title ends here, because substr would throw on npos.
  if (first == std::string_view::npos) return {};
  return row.substr(first, row.find_last_not_of(' ') - first + 1);
}

const screen::MenuBar& manual_bar() {
  static const screen::MenuBar bar = make_bar(kManualEntry.bar_rows);
  return bar;
}

}  // namespace corvalet::catalogue
