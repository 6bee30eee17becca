// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A menu bar: nine rows of 80 code page 437 characters over the header band.

#include <array>
#include <string>
#include <string_view>

namespace corvalet {
struct Program;
}

namespace corvalet::screen {

inline constexpr int kBarRows = 9;
inline constexpr int kBarColumns = 80;
using MenuBar = std::array<std::string, kBarRows>;

// Rows written with Unicode box-drawing characters, as the catalogue quotes
// them, turned into the code page 437 bytes the font draws. A row with a
// character that code page 437 does not hold comes out empty; a byte that
// starts no UTF-8 character is passed over.
std::string to_cp437(std::string_view utf8);
std::string to_cp437(std::u32string_view text);

// Row i at (0, 8i) in colour 0; only glyph pixels drawn. Leaves colour 0.
void DrawMenuBar(Program& p, const MenuBar& bar);

// Rows 0 to 2, the same in every bar.
const std::array<std::string, 3>& common_bar_rows();

}  // namespace corvalet::screen
