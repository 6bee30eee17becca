// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The eleven spreads and the manual lookup entry: keys, codes, tunes, bars,
// positions with their headings, the mouse cells and the printout texts.
// Printouts and the menus of both input modes read them from here.

#include <array>
#include <span>
#include <string_view>

#include "screen/menu_bar.h"

namespace corvalet::catalogue {

inline constexpr int kSpreads = 11;
inline constexpr int kMouseOptOffset = 22;    // mouse opt = keyboard opt + 22
inline constexpr int kMousePrintOffset = 11;  // mouse print code = keyboard code - 11

// A click hits when x_min < x < x_max and y_min < y < y_max.
struct HitRect {
  int x_min = 0;
  int x_max = 0;
  int y_min = 0;
  int y_max = 0;
  constexpr bool hit(int x, int y) const {
    return x_min < x && x < x_max && y_min < y && y < y_max;
  }
};

struct Position {
  std::string_view bar_label;
  std::string_view heading_first;  // line at y 200 (Classic houses), else empty
  std::string_view heading;        // line at y 220
  std::string_view heading_mouse;  // line at y 220 in mouse mode when it differs, else empty
  HitRect mouse_cell;
  std::string_view print_heading;  // written before the card block, line ends included
};

struct Spread {
  char key = 0;
  std::string_view prefix;
  std::string_view main_label;
  std::string_view bar_title;
  int opt = 0;  // keyboard code; the mouse code adds kMouseOptOffset
  int pattern = 0;
  int tune = 0;
  int print_code = 0;  // keyboard code; the mouse code subtracts kMousePrintOffset
  std::span<const Position> positions;
  std::array<std::string_view, 6> bar_rows;  // rows 3..8 as quoted, box characters in UTF-8
  int esc_main_x_min = 559;                  // the "Esc Main" cell of its mouse menu
  std::string_view print_title;
  std::string_view footer_notice_end;  // after the footer notice line

  int mouse_opt() const { return opt + kMouseOptOffset; }
  int mouse_print_code() const { return print_code - kMousePrintOffset; }
  int position_count() const { return static_cast<int>(positions.size()); }
};

// Defined in data/spreads.cpp, in main-menu order (keys A to K).
extern const std::array<Spread, kSpreads> kSpreadTable;

// Lookups; nothing when no spread has that value.
const Spread* spread_by_key(int key);                // 'A'..'K'
const Spread* spread_by_opt(int opt);                // keyboard or mouse code
const Spread* spread_by_print_code(int print_code);  // keyboard or mouse code
const Spread* spread_by_pattern(int pattern);

// The spread's whole bar as code page 437 rows (rows 0..2 shared).
const screen::MenuBar& spread_bar(const Spread& spread);

inline constexpr int kManualTune = 7;
// Rows 3..8 of the manual lookup's bar, as quoted; defined in data/spreads.cpp.
extern const std::array<std::string_view, 6> kManualBarRows;
const screen::MenuBar& manual_bar();

}  // namespace corvalet::catalogue
