// SPDX-License-Identifier: GPL-2.0-or-later
#include "manual/chart.h"

#include <string_view>

#include "core/program.h"
#include "screen/menu_bar.h"

namespace corvalet::manual {
namespace {

// Draws the table of card numbers as text lines framed in box characters. On first use chart_lines
// has build_chart alternate border and data rows and convert them to code page 437; later calls
// reuse the result. Wisdom2 draws the lines between the heading and the example. The column widths
// in border, the heading row and data_row must agree, or the vertical bars no longer meet.
constexpr std::string_view kHeading = "Enter the face value of the Major Arcane (1 - 22).";
constexpr std::string_view kExample = "Example: The Ten of Coins = 78";
constexpr int kHeadingY = 158;
constexpr int kExampleY = 430;
constexpr int kLineHeight = 8;
constexpr int kTextColour = 2;
constexpr int kBoxColour = 12;

constexpr std::array<std::string_view, 14> kRanks = {
    "King", "Queen", "Knight", "Page",  "Ace",   "Two",  "Three",
    "Four", "Five",  "Six",    "Seven", "Eight", "Nine", "Ten",
};
// Each suit's first number, for the King; the ranks below count on from it.
constexpr std::array<int, 4> kSuitBase = {23, 37, 51, 65};

// A border line: `left`, then each column's width of double bars, `joint`
// between the columns and `right` at the end.
std::string border(std::string_view left, std::string_view joint, std::string_view right) {
  // These add up to 37; four joints and two ends bring the line to kChartWidth, 43.
  constexpr std::array<int, 5> kColumnWidths = {8, 8, 6, 8, 7};
  std::string line(left);
  for (std::size_t i = 0; i < kColumnWidths.size(); ++i) {
    if (i > 0) line += joint;
    for (int k = 0; k < kColumnWidths[i]; ++k) line += "═";
  }
  line += right;
  return line;
}

std::string data_row(int rank) {
  std::string name(kRanks[static_cast<std::size_t>(rank)]);
  // Padded to 7, the name and its leading blank fill the first column's 8. The numbers, 23 to 78,
  // have two digits each, so the other cells keep their widths too.
  name.resize(7, ' ');
  // Ten is rank 13, so for Coins this gives 65 + 13 = 78.
  auto number = [rank](std::size_t suit) { return std::to_string(kSuitBase[suit] + rank); };
  return "║ " + name + "║   " + number(0) + "   ║  " + number(1) + "  ║   " + number(2) +
         "   ║   " + number(3) + "  ║";
}

std::array<std::string, kChartLines> build_chart() {
  std::array<std::string, kChartLines> utf8;
  utf8[0] = border("╔", "╦", "╗");
  utf8[1] = "║        ║ Batons ║ Cups ║ Swords ║ Coins ║";
  for (int rank = 0; rank < static_cast<int>(kRanks.size()); ++rank) {
    utf8[static_cast<std::size_t>(2 + 2 * rank)] = border("╠", "╬", "╣");
    utf8[static_cast<std::size_t>(3 + 2 * rank)] = data_row(rank);
  }
  utf8[kChartLines - 1] = border("╚", "╩", "╝");
  std::array<std::string, kChartLines> lines;
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = screen::to_cp437(utf8[i]);
  return lines;
}

}  // namespace

const std::array<std::string, kChartLines>& chart_lines() {
  static const std::array<std::string, kChartLines> lines = build_chart();
  return lines;
}

void Wisdom2(Program& p) {
  auto& g = p.g();
  g.settextstyle(platform::FontFace::Bitmap8x8, 1);
  g.settextjustify(0, 2);
  g.setcolor(kTextColour);
  g.outtextxy(kChartLeft, kHeadingY, kHeading);
  g.setcolor(kBoxColour);
  for (int i = 0; i < kChartLines; ++i)
    g.outtextxy(kChartLeft, kChartTop + kLineHeight * i,
                chart_lines()[static_cast<std::size_t>(i)]);
  g.setcolor(kTextColour);
  g.outtextxy(kChartLeft, kExampleY, kExample);
}

}  // namespace corvalet::manual
