// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Console text on the graphics screen: the BIOS cursor on a grid of 80 x 30
// cells of 8 x 16 pixels, and the character/attribute services at it.

#include <array>
#include <cstdint>
#include <string_view>

namespace corvalet::platform {

class Surface;

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 30;
// Console output draws in the BIOS default attribute, light grey on black;
// here it shows through palette entry 7.
inline constexpr std::uint8_t kConsoleAttribute = 7;

class Console {
 public:
  // 1-based, as gotoxy and wherex/wherey count.
  void gotoxy(int column, int row);
  int wherex() const { return column_ + 1; }
  int wherey() const { return row_ + 1; }

  // Teletype output at the cursor: whole cells, advancing the cursor.
  void write(Surface& surface, std::string_view text);
  // INT 10h AH 09h: one character with an attribute, cursor unmoved.
  void write_char_attr(Surface& surface, std::uint8_t character, std::uint8_t attribute);
  struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 0;
  };
  // INT 10h AH 08h.
  Cell read_char_attr() const;

 private:
  void put(Surface& surface, std::uint8_t character, std::uint8_t attribute);
  int column_ = 0;
  int row_ = 0;
  std::array<std::array<Cell, kTextColumns>, kTextRows> cells_{};
};

}  // namespace corvalet::platform
