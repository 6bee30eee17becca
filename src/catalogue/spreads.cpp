// SPDX-License-Identifier: GPL-2.0-or-later
#include "catalogue/spreads.h"

namespace corvalet::catalogue {
namespace {

screen::MenuBar make_bar(const std::array<std::string_view, 6>& rows) {
  screen::MenuBar bar;
  const auto& common = screen::common_bar_rows();
  for (int i = 0; i < 3; ++i) bar[i] = common[i];
  for (int i = 0; i < 6; ++i) bar[i + 3] = screen::to_cp437(rows[i]);
  return bar;
}

template <class Match>
const Spread* find(Match match) {
  for (const Spread& s : kSpreadTable)
    if (match(s)) return &s;
  return nullptr;
}

}  // namespace

const Spread* spread_by_key(int key) {
  return find([key](const Spread& s) { return s.key == key; });
}
const Spread* spread_by_opt(int opt) {
  return find([opt](const Spread& s) { return s.opt == opt || s.mouse_opt() == opt; });
}
const Spread* spread_by_print_code(int code) {
  return find(
      [code](const Spread& s) { return s.print_code == code || s.mouse_print_code() == code; });
}
const Spread* spread_by_pattern(int pattern) {
  return find([pattern](const Spread& s) { return s.pattern == pattern; });
}

const screen::MenuBar& spread_bar(const Spread& spread) {
  static const auto bars = [] {
    std::array<screen::MenuBar, kSpreads> all;
    for (int i = 0; i < kSpreads; ++i) all[i] = make_bar(kSpreadTable[i].bar_rows);
    return all;
  }();
  return bars[static_cast<std::size_t>(&spread - kSpreadTable.data())];
}

const screen::MenuBar& manual_bar() {
  static const screen::MenuBar bar = make_bar(kManualBarRows);
  return bar;
}

}  // namespace corvalet::catalogue
