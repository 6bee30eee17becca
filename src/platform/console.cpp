// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/console.h"

#include <algorithm>

#include "platform/surface.h"

namespace corvalet::platform {

// Keeps a zero-based cursor over a grid of cells and draws each character on the surface as it is
// stored. Both output calls go through put, which leaves the cursor alone; write then advances it
// itself. Nothing scrolls: at the bottom row, further lines overwrite that row.
void Console::gotoxy(int column, int row) {
  // Out-of-range positions are ignored, as the run-time library does.
  if (column < 1 || column > kTextColumns || row < 1 || row > kTextRows) return;
  column_ = column - 1;
  row_ = row - 1;
}

void Console::put(Surface& surface, std::uint8_t character, std::uint8_t attribute) {
  cells_[row_][column_] = Cell{character, attribute};
  // The cell keeps the whole attribute, but only its low four bits are drawn: 0x1F draws in colour
  // 15.
  surface.draw_console_cell(column_, row_, character, attribute & 15);
}

void Console::write(Surface& surface, std::string_view text) {
  for (char ch : text) {
    const auto c = static_cast<std::uint8_t>(ch);
    switch (c) {
      case '\n':
        // The column stays, so starting at the left edge takes a '\r' as well.
        row_ = std::min(row_ + 1, kTextRows - 1);
        break;
      case '\r':
        column_ = 0;
        break;
      case '\b':
        if (column_ > 0) --column_;
        break;
      case 7:  // bell
        break;
      default:
        put(surface, c, kConsoleAttribute);
        if (++column_ == kTextColumns) {
          column_ = 0;
          row_ = std::min(row_ + 1, kTextRows - 1);
        }
    }
  }
}

void Console::write_char_attr(Surface& surface, std::uint8_t character, std::uint8_t attribute) {
  put(surface, character, attribute);
}

Console::Cell Console::read_char_attr() const {
  return cells_[row_][column_];
}

}  // namespace corvalet::platform
