// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/menu_bar.h"

#include "core/program.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace corvalet::screen {

// Converts menu rows from Unicode to one byte per character and draws them from the top down. A
// single character without a code page 437 position empties the whole row, not just its own
// column.
std::string to_cp437(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) {
    const auto position = platform::cp437_from_unicode(c);
    if (!position) return {};
    out += static_cast<char>(*position);
  }
  return out;
}

std::string to_cp437(std::string_view utf8) {
  return to_cp437(platform::decode_utf8(utf8));
}

void DrawMenuBar(Program& p, const MenuBar& bar) {
  auto& g = p.g();
  g.setcolor(0);
  // Rows are 8 pixels apart, so the last, row 8, starts at y 64.
  for (int i = 0; i < kBarRows; ++i) g.outtextxy(0, 8 * i, bar[i]);
}

const std::array<std::string, 3>& common_bar_rows() {
  // Converted once, on the first call; later calls return the same array.
  static const std::array<std::string, 3> rows = {
      to_cp437("╔═════════╦══════════════════════════════════════════════════════════╦═════════╗"),
      to_cp437("║ Q. Quit ║                                                          ║ Esc Main║"),
      to_cp437("╠═════════╬══════════════════════════════════════════════════════════╬═════════╣"),
  };
  return rows;
}

}  // namespace corvalet::screen
