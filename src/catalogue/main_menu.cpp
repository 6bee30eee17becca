// SPDX-License-Identifier: GPL-2.0-or-later
#include "catalogue/main_menu.h"

#include <set>
#include <string>
#include <vector>

#include "core/check.h"
#include "platform/utf8.h"

namespace corvalet::catalogue {
namespace {

// Builds the main menu's bar and its click areas from one list of cells, so that what is drawn and
// what a click hits stay in step. The spreads and the lookup are joined in that list, and the
// columns of their frame lines shape the frame rows, the label rows and the click areas. Bar and
// cells are each made on the first call and then kept.
constexpr std::u32string_view kTitleRow =
    U"║ W. Mouse║                  Card Spread Selection Menu              ║ Z. Info ║";
constexpr int kLastColumn = screen::kBarColumns - 1;

int bar_row(int line) {
  return 5 + 2 * line;
}

// Points into the spread table and kManualEntry without owning them; a null `spread` marks the
// lookup.
struct Entry {
  const MainCell* cell = nullptr;
  const Spread* spread = nullptr;
};

std::vector<Entry> entries() {
  std::vector<Entry> all;
  // `s` must be a reference: its address is kept, and index_of accepts only rows of the table
  // itself.
  for (const Spread& s : spreads()) all.push_back({&s.main_cell, &s});
  all.push_back({&kManualEntry.main_cell, nullptr});
  return all;
}

// Where the frame lines stand on a line of cells: the left edge, each cell's
// left line and the right edge.
std::set<int> frame_lines(const std::vector<Entry>& all, int line) {
  std::set<int> columns = {0, kLastColumn};
  for (const Entry& e : all)
    if (e.cell->line == line) columns.insert(e.cell->column);
  return columns;
}

// Reads the columns off a row already drawn. In UTF-32 each character is one element, so the index
// is the column: the title row's first two lines are at 0 and 10.
std::set<int> frame_lines(std::u32string_view row) {
  std::set<int> columns;
  for (std::size_t i = 0; i < row.size(); ++i)
    if (row[i] == U'║') columns.insert(static_cast<int>(i));
  return columns;
}

// A frame row between two rows of cells: a line from above meets it in ╩,
// one going down leaves it in ╦, both cross it in ╬.
std::u32string frame_row(const std::set<int>& above, const std::set<int>& below, bool last) {
  std::u32string row(screen::kBarColumns, U'═');
  // The two edge columns are left out, as they get their own corner or side characters below.
  for (int c = 1; c < kLastColumn; ++c) {
    const bool up = above.contains(c);
    const bool down = below.contains(c);
    // With a line above at column 10, a cell starting at 10 below gives ╬, and none there gives ╩.
    if (up || down) row[static_cast<std::size_t>(c)] = up && down ? U'╬' : up ? U'╩' : U'╦';
  }
  row.front() = last ? U'╚' : U'╠';
  row.back() = last ? U'╝' : U'╣';
  return row;
}

std::u32string label_row(const std::vector<Entry>& all, int line) {
  std::u32string row(screen::kBarColumns, U' ');
  for (const int c : frame_lines(all, line)) row[static_cast<std::size_t>(c)] = U'║';
  for (const Entry& e : all) {
    if (e.cell->line != line) continue;
    const std::u32string label = platform::decode_utf8(e.cell->label);
    // The label is decoded first, so its size counts columns and not UTF-8 bytes.
    const auto at = static_cast<std::size_t>(e.cell->column + 2);
    // A label running past the end would make replace() lengthen the row.
    CORVALET_CHECK(at + label.size() <= row.size());
    row.replace(at, label.size(), label);
  }
  return row;
}

HitRect cell_rect(const std::vector<Entry>& all, const MainCell& cell) {
  int right = kLastColumn;
  // The nearest frame line to the right closes the cell; the last cell keeps the bar's edge.
  for (const int c : frame_lines(all, cell.line))
    if (c > cell.column && c < right) right = c;
  const int row = bar_row(cell.line);
  return {.x_min = cell.column == 0 ? 5 : 8 * cell.column + 6,
          .x_max = 8 * right + 2,
          .y_min = 8 * row - 4,
          .y_max = 8 * row + 10};
}

}  // namespace

const screen::MenuBar& main_bar() {
  static const screen::MenuBar bar = [] {
    // The table is checked before anything is drawn from it.
    CORVALET_CHECK(table_fault(spreads(), kManualEntry).empty());
    const std::vector<Entry> all = entries();
    const std::set<int> upper = frame_lines(all, 0);
    const std::set<int> lower = frame_lines(all, 1);
    const auto& common = screen::common_bar_rows();
    // The last frame row gets an empty set for the cells below, so its inner lines all end in ╩.
    screen::MenuBar rows = {
        common[0],
        common[1],
        common[2],
        screen::to_cp437(kTitleRow),
        screen::to_cp437(frame_row(frame_lines(kTitleRow), upper, false)),
        screen::to_cp437(label_row(all, 0)),
        screen::to_cp437(frame_row(upper, lower, false)),
        screen::to_cp437(label_row(all, 1)),
        screen::to_cp437(frame_row(lower, {}, true)),
    };
    return rows;
  }();
  return bar;
}

std::span<const MainMenuCell> main_menu_cells() {
  static const std::vector<MainMenuCell> cells = [] {
    const std::vector<Entry> all = entries();
    std::vector<MainMenuCell> made;
    for (const Entry& e : all)
      made.push_back(
          {.rect = cell_rect(all, *e.cell), .choice = e.cell->choice, .spread = e.spread});
    return made;
  }();
  return cells;
}

}  // namespace corvalet::catalogue
