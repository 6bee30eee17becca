// SPDX-License-Identifier: GPL-2.0-or-later
#include "spreads/mouse_cells.h"

#include <array>
#include <utility>

#include "catalogue/main_menu.h"
#include "catalogue/spreads.h"

namespace corvalet::spreads {
namespace {

using catalogue::HitRect;

// These four are the cells no table entry describes; main_menu_hit tests them before the table's
// cells.
constexpr std::array<std::pair<MainChoice, HitRect>, 4> kOwnCells = {{
    {kQuit, {.x_min = 5, .x_max = 82, .y_min = 4, .y_max = 18}},
    {kEscMain, {.x_min = 559, .x_max = 634, .y_min = 4, .y_max = 18}},
    {kInfo, {.x_min = 559, .x_max = 634, .y_min = 19, .y_max = 34}},
    {kMode, {.x_min = 5, .x_max = 82, .y_min = 20, .y_max = 34}},
}};
// A constexpr search, so that the assertion below can run it while compiling.
constexpr bool kept_for_the_main_menu(MainChoice choice) {
  for (const std::int16_t own : catalogue::kMainMenuChoices)
    if (own == choice) return true;
  return false;
}
// Stops the build when one of the values 1, 3, 17 or 18 is missing from kMainMenuChoices.
static_assert(kept_for_the_main_menu(kQuit) && kept_for_the_main_menu(kEscMain) &&
                  kept_for_the_main_menu(kInfo) && kept_for_the_main_menu(kMode),
              "the spread table keeps the main menu's own choices free");

}  // namespace

// Neither loop stops at a hit, and a later hit replaces the whole MainHit, so choice, spread and
// manual always belong to the same cell. A miss returns the defaults: kNothing, no spread, manual
// false.
MainHit main_menu_hit(int x, int y) {
  MainHit hit;
  for (const auto& [choice, rect] : kOwnCells)
    if (rect.hit(x, y)) hit = MainHit{.choice = choice};
  // A table cell without a spread is taken as the lookup's.
  for (const catalogue::MainMenuCell& cell : catalogue::main_menu_cells())
    if (cell.rect.hit(x, y))
      hit = MainHit{.choice = cell.choice, .spread = cell.spread, .manual = !cell.spread};
  return hit;
}

// Cards are tested before the bar, so a bar cell wins where the two overlap. A click at (40, 10)
// gives kBarQuit, 15, even over a card.
std::int16_t position_menu_hit(const catalogue::Spread& spread, int x, int y) {
  std::int16_t choice = 0;
  for (int i = 0; i < spread.position_count(); ++i)
    if (spread.positions[static_cast<std::size_t>(i)].mouse_cell.hit(x, y))
      choice = static_cast<std::int16_t>(i + 1);
  // Built on each call because the left edge of the Esc cell comes from the spread.
  const std::array<std::pair<BarChoice, HitRect>, 4> bar = {{
      {kBarEscMain, {.x_min = spread.esc_main_x_min, .x_max = 634, .y_min = 4, .y_max = 18}},
      {kBarQuit, {.x_min = 5, .x_max = 82, .y_min = 4, .y_max = 18}},
      {kBarPrint, {.x_min = 5, .x_max = 82, .y_min = 20, .y_max = 34}},
      {kBarInfo, {.x_min = 559, .x_max = 634, .y_min = 19, .y_max = 34}},
  }};
  for (const auto& [c, rect] : bar)
    if (rect.hit(x, y)) choice = c;
  return choice;
}

}  // namespace corvalet::spreads
