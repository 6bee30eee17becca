// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/regions.h"

#include <string>

#include "core/program.h"
#include "screen/menu_bar.h"

namespace corvalet::screen {
namespace {

using platform::FillPattern;

// One filled block of the header band. Outline and fill share a colour, and the seed must lie
// inside the outline, because the flood fill stops only at that colour.
struct Cell {
  int left, top, right, bottom;
  int colour;
  int seed_x, seed_y;
};

// Quit, title, main, mode, bar title, info: drawn in this order.
constexpr std::size_t kBarTitle = 4;
// BarTitleCell picks its rectangle by index, so an entry inserted before the fifth also means
// changing kBarTitle.
constexpr std::array<Cell, 6> kCells = {{
    {7, 5, 81, 17, 2, 8, 8},
    {86, 5, 553, 17, 1, 87, 6},
    {559, 5, 634, 17, 2, 560, 6},
    {7, 20, 81, 34, 3, 8, 21},
    {87, 21, 558, 33, 12, 89, 22},
    {559, 20, 634, 34, 3, 561, 22},
}};

std::string blanks_then_blocks(int blanks, int blocks) {
  return std::string(static_cast<std::size_t>(blanks), ' ') +
         std::string(static_cast<std::size_t>(blocks), static_cast<char>(0xDB));
}

}  // namespace

// The band goes first because its fill, bounded only by colour 14, would cover cells already
// drawn.
void Startup_Mask(Program& p) {
  auto& g = p.g();
  g.setcolor(14);
  g.rectangle(0, 0, 639, 70);
  g.setfillstyle(FillPattern::Solid, 14);
  g.floodfill(1, 1, 14);
  for (const Cell& c : kCells) {
    g.setcolor(c.colour);
    g.rectangle(c.left, c.top, c.right, c.bottom);
    g.setfillstyle(FillPattern::Solid, c.colour);
    g.floodfill(c.seed_x, c.seed_y, c.colour);
  }
  g.settextstyle(platform::FontFace::Bitmap8x8, 1);
  g.setcolor(0);
}

void DrawTitleLine(Program& p) {
  p.g().setcolor(14);
  p.g().outtextxy(0, 8, kTitleLine);
}

void GothicTitleStyle(Program& p) {
  auto& g = p.g();
  g.setbkcolor(0);
  g.setfillstyle(FillPattern::Empty, 0);
  g.settextjustify(0, 2);
  g.settextstyle(platform::FontFace::Gothic, 4);
  g.setcolor(12);
}

void MaskMain(Program& p, const MenuBar& main_bar) {
  auto& g = p.g();
  DrawTitleLine(p);
  DrawMenuBar(p, main_bar);
  g.setcolor(14);
  g.rectangle(0, 70, 639, 479);
  g.rectangle(3, 70, 636, 476);
}

// Hides header texts under solid blocks in the cell's own colour. At 8 pixels a character, 71
// blanks put the first block at x = 568, inside the cell that spans 559 to 634.
void EraseMain(Program& p) {
  auto& g = p.g();
  g.setcolor(2);
  g.outtextxy(0, 8, blanks_then_blocks(71, 8));
  g.setcolor(3);
  g.outtextxy(0, 24, blanks_then_blocks(2, 8));
  g.setcolor(12);
  g.outtextxy(0, 24, blanks_then_blocks(23, 38));
  g.setfillstyle(FillPattern::Solid, 14);
  g.bar(0, 34, 639, 66);
}

platform::TextBox BarTitleCell() {
  const Cell& c = kCells[kBarTitle];
  return {c.left, c.top, c.right, c.bottom};
}

// Stays inside the inner frame line of MaskMain (x 636, y 476). Whatever is drawn left of x 193
// survives, while EraseBoth clears from x 6.
void EraseText(Program& p) {
  p.g().setfillstyle(FillPattern::Solid, 0);
  p.g().bar(193, 71, 634, 475);
}

void EraseBoth(Program& p) {
  p.g().setfillstyle(FillPattern::Solid, 0);
  p.g().bar(6, 71, 634, 475);
}

}  // namespace corvalet::screen
