// SPDX-License-Identifier: GPL-2.0-or-later
// A table of twelve spreads: the program's eleven and the Moon Spread, a
// spread of this test's own with its own layout, help page and printout.
// Defining spreads() here leaves the program's table file out of this test
// program's link, so every menu, printout and help page runs on this table.
//
// The main bar has no room for a seventh cell on its first line, so the
// first line's cells move closer together to take it; their labels fit as
// they are.

#include <array>
#include <vector>

#include "catalogue/spreads.h"
#include "twelfth_spread/moon_spread.h"

namespace corvalet::catalogue {
namespace {

constexpr deck::LayoutCard kMoonCards[] = {
    {.letter = 'A',
     .x = 260,
     .y = 200,
     .bar = {.left = 260, .top = 292, .right = 326, .bottom = 294},
     .label_x = 250,
     .label_y = 200},
    {.letter = 'B',
     .x = 420,
     .y = 200,
     .bar = {.left = 420, .top = 292, .right = 486, .bottom = 294},
     .label_x = 410,
     .label_y = 200},
};
constinit const deck::Layout kMoonLayout = kMoonCards;

constexpr Position kMoonPositions[] = {
    {.heading = "THE MOON AS IT RISES:",
     .mouse_cell = {.x_min = 260, .x_max = 327, .y_min = 200, .y_max = 292},
     .print_heading = "THE MOON AS IT RISES: \n\r"},
    {.heading = "THE MOON AT ITS FULLEST:",
     .heading_mouse = "THE FULL MOON:",
     .mouse_cell = {.x_min = 420, .x_max = 487, .y_min = 200, .y_max = 292},
     .print_heading = "THE MOON AT ITS FULLEST: \n\r"},
};

const HelpPage kMoonHelp = {
    .title = "The Moon Spread",
    .line_count = 4,
    .lines = {"Two cards for the two faces of the moon.", "",
              "Card A shows what is growing, card B what has", "come to its fullest."},
};

const Spread kMoon = {
    .key = 'M',
    .main_cell = {.label = "M. Moon", .line = 0, .column = 70, .choice = 19},
    .keyboard = {.opt = 12, .print_code = 23},
    .mouse = {.opt = 34, .print_code = 24},
    .pattern = 12,
    .layout = kMoonLayout,
    .tune = 3,
    .bar_rows =
        {"║ P. Print║                         Moon Spread                      ║ Z. Info ║",
         "╠═════════╩══════╦═════════════════╦═════════════════════════════════╩═════════╣",
         "║ A. New Moon    ║ B. Full Moon    ║                                           ║",
         "╠════════════════╩═════════════════╩═══════════════════════════════════════════╣",
         "║                                                                              ║",
         "╚══════════════════════════════════════════════════════════════════════════════╝"},
    .positions = kMoonPositions,
    .help = kMoonHelp,
    .print_title = "THE MOON SPREAD \n\n\n\r",
    .footer_notice_end = "\n\n\r",
};

// The first line of the main bar, A to F and M: where each cell's left frame line stands.
constexpr std::array<int, 6> kFirstLineColumns = {0, 10, 22, 38, 48, 58};

}  // namespace

const Spread& moon_spread() {
  return spreads().back();
}

std::span<const Spread> spreads() {
  static const std::vector<Spread> table = [] {
    std::vector<Spread> rows(kSpreadTable.begin(), kSpreadTable.end());
    std::size_t next = 0;
    for (Spread& row : rows)
      if (row.main_cell.line == 0) row.main_cell.column = kFirstLineColumns.at(next++);
    rows.push_back(kMoon);
    return rows;
  }();
  return table;
}

}  // namespace corvalet::catalogue
