// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The main menu as the spread table makes it: the bar's two lines of entries
// and the cells a click hits.

#include <cstdint>
#include <span>

#include "catalogue/spreads.h"
#include "screen/menu_bar.h"

namespace corvalet::catalogue {

// Rows 0..3 as every main menu has them; rows 4..8 drawn around the cells of
// the spreads and the lookup.
const screen::MenuBar& main_bar();

struct MainMenuCell {
  HitRect rect;
  std::int16_t choice = 0;
  const Spread* spread = nullptr;  // the spread it starts; none for the lookup
};

// Where a click hits each entry: inside its frame lines, from 6 pixels into
// the cell of its left line (from x 5 at the band's edge, like the band's
// other cells there) to 2 pixels into the cell of its right line, and from 4
// pixels above its row to 2 pixels below the row under it.
std::span<const MainMenuCell> main_menu_cells();

}  // namespace corvalet::catalogue
