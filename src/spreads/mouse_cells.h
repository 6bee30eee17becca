// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where a click lands on the mouse menus: the main bar's cells, and the cards
// and bar cells of a position menu.

#include <cstdint>

namespace corvalet::catalogue {
struct Spread;
}

namespace corvalet::spreads {

// What a click on the main menu's own cells leaves in `choice`; the spreads'
// and the lookup's choices are theirs in the spread table.
enum class MainChoice : std::int16_t {
  Nothing = 0,
  Quit = 1,
  EscMain = 3,
  Info = 17,
  Mode = 18,
};
// What a click on a position menu's bar cells leaves in `choice`; a click on a
// card leaves its position, 1..13.
enum class BarChoice : std::int16_t { EscMain = 14, Quit = 15, Print = 16, Info = 17 };

// The 16-bit value `choice` holds for a cell.
constexpr std::int16_t choice_value(MainChoice choice) {
  return static_cast<std::int16_t>(choice);
}
constexpr std::int16_t choice_value(BarChoice choice) {
  return static_cast<std::int16_t>(choice);
}

struct MainHit {
  std::int16_t choice = choice_value(MainChoice::Nothing);
  const catalogue::Spread* spread = nullptr;  // the spread this cell starts, or none
  bool manual = false;                        // the lookup's cell
};

// The rectangles are tested in order and a later hit wins, as the menus do.
MainHit main_menu_hit(int x, int y);
// 1..positions for a card, a BarChoice for a bar cell, 0 for nothing.
std::int16_t position_menu_hit(const catalogue::Spread& spread, int x, int y);

}  // namespace corvalet::spreads
