#include "spreads/mouse_cells.h"

#include <array>
#include <utility>

#include "catalogue/spreads.h"

namespace corvalet::spreads {
namespace {

struct MainCell {
  std::int16_t choice;
  catalogue::HitRect rect;
  char spread_key;
};

constexpr std::array<MainCell, 16> kMainCells = {{
    {kQuit, {5, 82, 4, 18}, 0},
    {kEscMain, {559, 634, 4, 18}, 0},
    {5, {5, 98, 36, 50}, 'A'},
    {6, {102, 194, 36, 50}, 'B'},
    {7, {102, 194, 52, 66}, 'H'},
    {8, {5, 98, 52, 66}, 'G'},
    {9, {198, 338, 36, 50}, 'C'},
    {10, {198, 338, 52, 66}, 'I'},
    {11, {342, 434, 36, 50}, 'D'},
    {12, {342, 434, 52, 66}, 'J'},
    {13, {526, 634, 36, 50}, 'F'},
    {14, {438, 522, 36, 50}, 'E'},
    {15, {438, 522, 52, 66}, 'K'},
    {kManual, {526, 634, 52, 66}, 0},
    {kInfo, {559, 634, 19, 34}, 0},
    {kMode, {5, 82, 20, 34}, 0},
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
      {kBarEscMain, {spread.esc_main_x_min, 634, 4, 18}},
      {kBarQuit, {5, 82, 4, 18}},
      {kBarPrint, {5, 82, 20, 34}},
      {kBarInfo, {559, 634, 19, 34}},
  }};
  for (const auto& [c, rect] : bar)
    if (rect.hit(x, y)) choice = c;
  return choice;
}

}  // namespace corvalet::spreads
