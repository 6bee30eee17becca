// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/menu_bar.h"

#include <array>
#include <utility>

#include "core/program.h"

namespace corvalet::screen {
namespace {

constexpr std::array<std::pair<char32_t, unsigned char>, 12> kFrame = {{
    {U'╔', 0xC9},
    {U'╗', 0xBB},
    {U'╚', 0xC8},
    {U'╝', 0xBC},
    {U'═', 0xCD},
    {U'║', 0xBA},
    {U'╦', 0xCB},
    {U'╩', 0xCA},
    {U'╠', 0xCC},
    {U'╣', 0xB9},
    {U'╬', 0xCE},
    {U'█', 0xDB},
}};

}  // namespace

std::string to_cp437(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    if ((b & 0xF0) != 0xE0 || i + 2 >= utf8.size()) return {};
    const char32_t cp = (char32_t(b & 0x0F) << 12) | (char32_t(utf8[i + 1] & 0x3F) << 6) |
                        char32_t(utf8[i + 2] & 0x3F);
    i += 3;
    bool found = false;
    for (auto [uc, byte] : kFrame) {
      if (uc == cp) {
        out += static_cast<char>(byte);
        found = true;
        break;
      }
    }
    if (!found) return {};
  }
  return out;
}

void DrawMenuBar(Program& p, const MenuBar& bar) {
  auto& g = p.g();
  g.setcolor(0);
  for (int i = 0; i < kBarRows; ++i) g.outtextxy(0, 8 * i, bar[i]);
}

const std::array<std::string, 3>& common_bar_rows() {
  static const std::array<std::string, 3> rows = {
      to_cp437("╔═════════╦══════════════════════════════════════════════════════════╦═════════╗"),
      to_cp437("║ Q. Quit ║                                                          ║ Esc Main║"),
      to_cp437("╠═════════╬══════════════════════════════════════════════════════════╬═════════╣"),
  };
  return rows;
}

const MenuBar& main_menu_bar() {
  static const MenuBar bar = [] {
    const auto& c = common_bar_rows();
    return MenuBar{
        c[0],
        c[1],
        c[2],
        to_cp437(
            "║ W. Mouse║                  Card Spread Selection Menu              ║ Z. Info ║"),
        to_cp437(
            "╠═════════╩═╦═══════════╦═════════════════╦═══════════╦══════════╦═══╩═════════╣"),
        to_cp437(
            "║ A. Star   ║ B. Celtic ║ C. Quest & Ans  ║ D. Daily  ║ E. 3 PPF ║ F. Classic  ║"),
        to_cp437(
            "╠═══════════╬═══════════╬═════════════════╬═══════════╬══════════╬═════════════╣"),
        to_cp437(
            "║ G. Planet ║ H. French ║ I. Consequences ║ J. Weekly ║ K. 9 PPF ║ L. Manual   ║"),
        to_cp437(
            "╚═══════════╩═══════════╩═════════════════╩═══════════╩══════════╩═════════════╝"),
    };
  }();
  return bar;
}

}  // namespace corvalet::screen
