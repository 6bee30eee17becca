// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Reading console text back off the screen: each 8 x 16 cell compared with the
// glyphs the console draws.

#include <cstdint>
#include <span>
#include <string>

#include "platform/console.h"
#include "platform/fonts.h"
#include "platform/surface.h"

namespace corvalet::manual::testing {

// True when cell (column, row), 1-based, holds exactly `ch` as console output
// draws it: glyph in the console colour, every other pixel 0.
inline bool cell_is(std::span<const std::uint8_t> screen, int column, int row, char ch) {
  const auto& glyph = platform::fonts::cp437_8x16()[static_cast<std::uint8_t>(ch)];
  const int x0 = 8 * (column - 1);
  const int y0 = 16 * (row - 1);
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 8; ++c) {
      const int want = (glyph[r] & (0x80 >> c)) ? platform::kConsoleAttribute : 0;
      if (screen[static_cast<std::size_t>(y0 + r) * platform::kScreenWidth + x0 + c] != want)
        return false;
    }
  }
  return true;
}

// The printable text `width` cells long from (column, row); '?' for a cell that
// holds anything else.
inline std::string text_at(std::span<const std::uint8_t> screen, int column, int row, int width) {
  std::string out;
  for (int i = 0; i < width; ++i) {
    char found = '?';
    for (char ch = ' '; ch <= '~'; ++ch) {
      if (cell_is(screen, column + i, row, ch)) {
        found = ch;
        break;
      }
    }
    out += found;
  }
  return out;
}

}  // namespace corvalet::manual::testing
