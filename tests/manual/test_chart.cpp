// SPDX-License-Identifier: GPL-2.0-or-later
// The card-number chart: its lines, and the lines as the lookup draws them.

#include <gtest/gtest.h>

#include <string>

#include "../support/harness.h"
#include "manual/chart.h"
#include "platform/fonts.h"
#include "screen/menu_bar.h"

namespace corvalet::manual {
namespace {

using corvalet::testing::RunResult;

// Checks the card-number chart twice: as strings, line by line against quoted rows, and as pixels
// after a scripted run has drawn it in the lookup. Rows are written in UTF-8 for the reader and
// converted to code page 437, in which each character is one byte. The pixel check goes through
// drawn_at, which compares the screen with the 8 x 8 font.
struct Row {
  int line;
  const char* utf8;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << "line " << row.line << " \"" << row.utf8 << '"';
}

class ChartLine : public ::testing::TestWithParam<Row> {};

TEST_P(ChartLine, ReadsAsQuoted) {
  EXPECT_EQ(chart_lines()[static_cast<std::size_t>(GetParam().line)],
            screen::to_cp437(GetParam().utf8));
}

INSTANTIATE_TEST_SUITE_P(Lines, ChartLine,
                         ::testing::Values(Row{0, "╔════════╦════════╦══════╦════════╦═══════╗"},
                                           Row{1, "║        ║ Batons ║ Cups ║ Swords ║ Coins ║"},
                                           Row{2, "╠════════╬════════╬══════╬════════╬═══════╣"},
                                           Row{3, "║ King   ║   23   ║  37  ║   51   ║   65  ║"},
                                           Row{7, "║ Knight ║   25   ║  39  ║   53   ║   67  ║"},
                                           Row{11, "║ Ace    ║   27   ║  41  ║   55   ║   69  ║"},
                                           Row{28, "╠════════╬════════╬══════╬════════╬═══════╣"},
                                           Row{29, "║ Ten    ║   36   ║  50  ║   64   ║   78  ║"},
                                           Row{30, "╚════════╩════════╩══════╩════════╩═══════╝"}),
                         [](const auto& param_info) {
                           return "Line" + std::to_string(param_info.param.line);
                         });

TEST(Chart, EveryLineIsFullWidthAndSeparatorsAlternate) {
  const std::string separator = chart_lines()[2];
  for (int i = 0; i < kChartLines; ++i) {
    const std::string& line = chart_lines()[static_cast<std::size_t>(i)];
    // Bytes equal cells here, since the box characters take one byte each in code page 437.
    EXPECT_EQ(line.size(), static_cast<std::size_t>(kChartWidth)) << i;
    if (i >= 2 && i < kChartLines - 1 && i % 2 == 0) {
      EXPECT_EQ(line, separator) << i;
    }
  }
}

// Glyph pixels of `text` in 8 x 8 graphics text at (x, y) are `colour`, the
// rest of each cell is not.
bool drawn_at(const RunResult& r, int x, int y, const std::string& text, int colour) {
  const auto& font = platform::fonts::cp437_8x8();
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto& glyph = font[static_cast<std::uint8_t>(text[k])];
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col) {
        const bool set = glyph[row] & (0x80 >> col);
        // Fails both ways: a glyph pixel in another colour, or a background pixel in this one. Bit
        // 0x80 is the leftmost pixel of a glyph row.
        if ((r.pixel(x + 8 * static_cast<int>(k) + col, y + row) == colour) != set) return false;
      }
  }
  return true;
}

TEST(Chart, ZAtThePromptDrawsItAndTypingGoesOn) {
  // x and l lead to the lookup's prompt, z draws the chart there, and the 7 is typed with the
  // chart on screen.
  const RunResult r = corvalet::testing::run_script("key x\nkey l\nkey z\ntext 7\n");
  // 3 means that the script ran out with the program still going, so neither z nor the digit ended
  // it.
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_TRUE(drawn_at(r, 224, 158, "Enter the face value of the Major Arcane (1 - 22).", 2));
  for (int i = 0; i < kChartLines; ++i)
    EXPECT_TRUE(
        drawn_at(r, kChartLeft, kChartTop + 8 * i, chart_lines()[static_cast<std::size_t>(i)], 12))
        << "line " << i;
  EXPECT_TRUE(drawn_at(r, 224, 430, "Example: The Ten of Coins = 78", 2));
}

}  // namespace
}  // namespace corvalet::manual
