// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The spreads, one row each, and the manual lookup entry: keys, codes, tunes,
// main-menu cells, bars, positions with their headings and mouse cells,
// layouts, help pages and printout texts. Printouts and the menus of both
// input modes read them from here; nothing of a spread is written anywhere else.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "catalogue/help_pages.h"
#include "core/screen_id.h"
#include "core/state.h"
#include "deck/layouts.h"
#include "screen/menu_bar.h"

namespace corvalet::catalogue {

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
  std::string_view heading_first;  // line at y 200 (Classic houses), else empty
  std::string_view heading;        // line at y 220
  std::string_view heading_mouse;  // line at y 220 in mouse mode when it differs, else empty
  HitRect mouse_cell;
  std::string_view print_heading;  // written before the card block, line ends included
};

// The codes a spread stores while it is in use, in one input mode.
struct ModeCodes {
  std::int32_t opt = 0;         // in `opt` from the spread start on
  std::int32_t print_code = 0;  // in `SendBack` from a print request on
};

// A cell of the main menu bar's two lines of entries, rows 5 and 7. It runs
// from its left frame line to the next cell's on the same line (or to the
// bar's right edge); the label starts two columns after its frame line.
struct MainCell {
  std::string_view label;   // "A. Star"
  int line = 0;             // 0: row 5, 1: row 7
  int column = 0;           // of its left frame line, 0..78
  std::int16_t choice = 0;  // `choice` of a click on it in the mouse main menu
};

struct Spread {
  char key = 0;  // its key on the keyboard main menu, upper case
  MainCell main_cell;
  ModeCodes keyboard;
  ModeCodes mouse;
  std::int32_t pattern = 0;    // in `pattern` at the spread start
  const deck::Layout& layout;  // the face-down layout that `pattern` numbers
  int tune = 0;
  std::array<std::string_view, 6> bar_rows;  // rows 3..8 as quoted, box characters in UTF-8
  std::span<const Position> positions;
  int esc_main_x_min = 559;  // the "Esc Main" cell of its mouse menu
  const HelpPage& help;
  std::string_view print_title;
  std::string_view footer_notice_end;  // after the footer notice line

  constexpr const ModeCodes& codes(InputMode mode) const {
    return mode == InputMode::Keyboard ? keyboard : mouse;
  }
  constexpr int position_count() const { return static_cast<int>(positions.size()); }
};

// The manual lookup: an entry of the main menu like a spread, without a reading.
struct ManualEntry {
  char key = 0;
  MainCell main_cell;
  int tune = 0;
  std::array<std::string_view, 6> bar_rows;  // rows 3..8, as a spread's
};

// The program's spreads in main-menu order, and the lookup's entry; defined in
// data/spreads.cpp.
extern const std::span<const Spread> kSpreadTable;
extern const ManualEntry kManualEntry;

// The spreads the program runs with: kSpreadTable (spread_table.cpp), or the
// table of a test program that links its own in that file's place. Every
// count, key, code and cell of the menus comes from it.
std::span<const Spread> spreads();

// The spread of a main-menu key; nothing when no spread has it.
const Spread* spread_by_key(int key);
// A row of spreads() and back.
std::size_t index_of(const Spread& spread);
const Spread& spread_at(std::size_t row);
// The position menu of a reading of `spread` in `mode`.
NextScreen position_menu(const Spread& spread, InputMode mode);

// StarMask, CelticMask, ...: the spread's whole bar as code page 437 rows
// (rows 0..2 shared), for screen::draw_menu_bar.
const screen::MenuBar& spread_bar(const Spread& spread);
// The spread's name, as its bar's title cell shows it ("Celtic Cross").
std::string_view bar_title(const Spread& spread);
// ManualMask: the lookup's bar, the same way.
const screen::MenuBar& manual_bar();

// What the main menu keeps for itself, besides the lookup's entry: its keys
// (quit, the other input mode, the information page) and the mouse choices
// of its own cells ("Q. Quit", "Esc Main", "Z. Info", "W. Mouse").
inline constexpr std::string_view kMainMenuKeys = "QWZ";
inline constexpr std::array<std::int16_t, 4> kMainMenuChoices = {1, 3, 17, 18};

// What is wrong with a table, or nothing. Every key and every code of either
// input mode names one spread alone, so that what a menu stores tells the
// spread and the mode apart; no spread takes a key or a cell the main menu
// keeps; the main menu's cells tile its two lines and hold their labels.
constexpr std::string_view table_fault(std::span<const Spread> table, const ManualEntry& manual) {
  if (table.empty()) return "no spread";
  const auto taken = [](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return a == c || a == d || b == c || b == d;
  };
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Spread& s = table[i];
    if (s.key < 'A' || s.key > 'Z' || s.key == manual.key ||
        kMainMenuKeys.find(s.key) != std::string_view::npos)
      return "a spread's key is not a capital letter of its own";
    if (s.position_count() < 1 || s.position_count() > kPositions)
      return "a spread has no positions or more than thirteen";
    if (s.keyboard.opt == 0 || s.mouse.opt == 0 || s.keyboard.opt == s.mouse.opt)
      return "a spread's opt codes are not two codes of its own";
    if (s.keyboard.print_code == 0 || s.mouse.print_code == 0 ||
        s.keyboard.print_code == s.mouse.print_code)
      return "a spread's print codes are not two codes of its own";
    if (s.main_cell.choice == 0 || s.main_cell.choice == manual.main_cell.choice)
      return "a spread's mouse choice is not a code of its own";
    for (const std::int16_t own : kMainMenuChoices)
      if (s.main_cell.choice == own) return "a spread's mouse choice is the main menu's own";
    for (std::size_t j = 0; j < i; ++j) {
      const Spread& t = table[j];
      if (s.key == t.key) return "two spreads have the same key";
      if (taken(s.keyboard.opt, s.mouse.opt, t.keyboard.opt, t.mouse.opt))
        return "two spreads share an opt code";
      if (taken(s.keyboard.print_code, s.mouse.print_code, t.keyboard.print_code,
                t.mouse.print_code))
        return "two spreads share a print code";
      if (s.main_cell.choice == t.main_cell.choice) return "two spreads share a mouse choice";
    }
  }
  // The cells of both lines, the lookup's last.
  const auto cell = [&](std::size_t i) -> const MainCell& {
    return i < table.size() ? table[i].main_cell : manual.main_cell;
  };
  const std::size_t cells = table.size() + 1;
  for (int line = 0; line < 2; ++line) {
    bool starts = false;
    for (std::size_t i = 0; i < cells; ++i) {
      const MainCell& c = cell(i);
      if (c.line != line) continue;
      starts = starts || c.column == 0;
      int right = screen::kBarColumns - 1;
      for (std::size_t j = 0; j < cells; ++j) {
        const MainCell& d = cell(j);
        if (j == i || d.line != line) continue;
        if (d.column == c.column) return "two main-menu cells start in the same place";
        if (d.column > c.column && d.column < right) right = d.column;
      }
      if (c.column < 0 || c.column + 2 + static_cast<int>(c.label.size()) > right)
        return "a main-menu label does not fit its cell";
    }
    if (!starts) return "a line of the main menu's cells does not start at the bar's left edge";
  }
  for (std::size_t i = 0; i < cells; ++i)
    if (cell(i).line != 0 && cell(i).line != 1) return "a main-menu cell is on neither line";
  return {};
}

}  // namespace corvalet::catalogue
