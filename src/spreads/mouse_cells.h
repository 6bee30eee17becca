// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where a click lands on the mouse menus: the main bar's cells, and the cards
// and bar cells of a position menu.

#include <cstdint>

namespace corvalet::catalogue {
struct Spread;
}

namespace corvalet::spreads {

// The main menu's own cells; the spreads' and the lookup's choices are theirs
// in the spread table.
enum MainChoice : std::int16_t {
  kNothing = 0,
  kQuit = 1,
  kEscMain = 3,
  kInfo = 17,
  kMode = 18,
};
enum BarChoice : std::int16_t { kBarEscMain = 14, kBarQuit = 15, kBarPrint = 16, kBarInfo = 17 };

struct MainHit {
  std::int16_t choice = kNothing;
  const catalogue::Spread* spread = nullptr;  // the spread this cell starts, or none
  bool manual = false;                        // the lookup's cell
};

// The rectangles are tested in order and a later hit wins, as the menus do.
MainHit main_menu_hit(int x, int y);
// 1..positions for a card, a BarChoice for a bar cell, 0 for nothing.
std::int16_t position_menu_hit(const catalogue::Spread& spread, int x, int y);

}  // namespace corvalet::spreads
