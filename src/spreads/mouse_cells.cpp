// SPDX-License-Identifier: GPL-2.0-or-later
#include "spreads/mouse_cells.h"

#include <array>
#include <utility>

#include "catalogue/spreads.h"

namespace corvalet::spreads {
namespace {

struct MainCell {
  std::int16_t choice = kNothing;
  catalogue::HitRect rect{};
  char spread_key = 0;  // the spread this cell starts, or 0
};

constexpr std::array<MainCell, 16> kMainCells = {{
    {.choice = kQuit, .rect = {.x_min = 5, .x_max = 82, .y_min = 4, .y_max = 18}, .spread_key = 0},
    {.choice = kEscMain,
     .rect = {.x_min = 559, .x_max = 634, .y_min = 4, .y_max = 18},
     .spread_key = 0},
    {.choice = 5, .rect = {.x_min = 5, .x_max = 98, .y_min = 36, .y_max = 50}, .spread_key = 'A'},
    {.choice = 6,
     .rect = {.x_min = 102, .x_max = 194, .y_min = 36, .y_max = 50},
     .spread_key = 'B'},
    {.choice = 7,
     .rect = {.x_min = 102, .x_max = 194, .y_min = 52, .y_max = 66},
     .spread_key = 'H'},
    {.choice = 8, .rect = {.x_min = 5, .x_max = 98, .y_min = 52, .y_max = 66}, .spread_key = 'G'},
    {.choice = 9,
     .rect = {.x_min = 198, .x_max = 338, .y_min = 36, .y_max = 50},
     .spread_key = 'C'},
    {.choice = 10,
     .rect = {.x_min = 198, .x_max = 338, .y_min = 52, .y_max = 66},
     .spread_key = 'I'},
    {.choice = 11,
     .rect = {.x_min = 342, .x_max = 434, .y_min = 36, .y_max = 50},
     .spread_key = 'D'},
    {.choice = 12,
     .rect = {.x_min = 342, .x_max = 434, .y_min = 52, .y_max = 66},
     .spread_key = 'J'},
    {.choice = 13,
     .rect = {.x_min = 526, .x_max = 634, .y_min = 36, .y_max = 50},
     .spread_key = 'F'},
    {.choice = 14,
     .rect = {.x_min = 438, .x_max = 522, .y_min = 36, .y_max = 50},
     .spread_key = 'E'},
    {.choice = 15,
     .rect = {.x_min = 438, .x_max = 522, .y_min = 52, .y_max = 66},
     .spread_key = 'K'},
    {.choice = kManual,
     .rect = {.x_min = 526, .x_max = 634, .y_min = 52, .y_max = 66},
     .spread_key = 0},
    {.choice = kInfo,
     .rect = {.x_min = 559, .x_max = 634, .y_min = 19, .y_max = 34},
     .spread_key = 0},
    {.choice = kMode, .rect = {.x_min = 5, .x_max = 82, .y_min = 20, .y_max = 34}, .spread_key = 0},
}};

}  // namespace

MainHit main_menu_hit(int x, int y) {
  MainHit hit;
  for (const MainCell& cell : kMainCells)
    if (cell.rect.hit(x, y)) hit = MainHit{cell.choice, cell.spread_key};
  return hit;
}

std::int16_t position_menu_hit(const catalogue::Spread& spread, int x, int y) {
  std::int16_t choice = 0;
  for (int i = 0; i < spread.position_count(); ++i)
    if (spread.positions[static_cast<std::size_t>(i)].mouse_cell.hit(x, y))
      choice = static_cast<std::int16_t>(i + 1);
  const std::array<std::pair<BarChoice, catalogue::HitRect>, 4> bar = {{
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
