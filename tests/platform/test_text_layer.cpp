// SPDX-License-Identifier: GPL-2.0-or-later
// The text kept beside the pixels: what a later drawing covers leaves it,
// and what is left reads in order, as lines a screen reader can take.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/put_image.h"
#include "platform/surface.h"

namespace corvalet::platform {
namespace {

using Lines = std::vector<std::string>;

class TextLayerTest : public ::testing::Test {
 protected:
  void SetUp() override { s.init_mode(); }
  Lines lines() const {
    Lines out;
    for (const TextLine& line : s.text().lines()) out.push_back(line.text);
    return out;
  }
  void text(int x, int y, const std::string& cp437) { s.outtextxy(x, y, cp437); }
  Surface s;
};

std::string box(std::string_view text) {
  // Box characters as the bars store them: | for the double vertical line.
  std::string out;
  for (char ch : text) out += ch == '|' ? static_cast<char>(0xBA) : ch;
  return out;
}

TEST_F(TextLayerTest, ReadsTopToBottomThenLeftToRight) {
  text(300, 200, "second row, right");
  text(20, 200, "second row, left");
  text(20, 100, "first row");
  s.settextstyle(FontFace::Gothic, 4);
  text(230, 150, "A stroked title");
  EXPECT_EQ(lines(),
            (Lines{"first row", "A stroked title", "second row, left", "second row, right"}));
}

TEST_F(TextLayerTest, ABarRowSplitsIntoItsCellsAndLeavesTheFramesOut) {
  text(0, 40, box("| A. Star   | B. Celtic |                 |"));
  // The row's frame line above it is no text at all.
  text(0, 32, std::string(20, static_cast<char>(0xCD)));
  EXPECT_EQ(lines(), (Lines{"A. Star", "B. Celtic"}));
}

TEST_F(TextLayerTest, TextOverTextTakesOnlyTheCellsItDraws) {
  // The title line and the bar's row 1 at the same place: each shows through
  // the other's blanks.
  text(0, 8, "                      Quillmere - Corvalet");
  text(0, 8, box("| Q. Quit |                                        | Esc Main|"));
  EXPECT_EQ(lines(), (Lines{"Q. Quit", "Quillmere - Corvalet", "Esc Main"}));
  // A later text over the same cells replaces what they said.
  text(0, 8, box("| Q. Quit |"));
  text(0, 8, "  X. Exit");
  EXPECT_EQ(lines().front(), "X. Exit");
}

TEST_F(TextLayerTest, BlocksRubTextOutAndAreNoTextThemselves) {
  const std::string blocks(8, static_cast<char>(0xDB));
  text(0, 8, box("| Q. Quit |  | Esc Main|"));
  text(0, 8, std::string(14, ' ') + blocks);
  EXPECT_EQ(lines(), (Lines{"Q. Quit"}));
  // The label written again over the blocks reads whole: its blank leaves a
  // block, which says nothing.
  text(0, 8, box("| Q. Quit |  | Esc Main|"));
  EXPECT_EQ(lines(), (Lines{"Q. Quit", "Esc Main"}));
}

TEST_F(TextLayerTest, AFillTakesTheCharactersWhoseMiddleItCovers) {
  // The printer error's lines and the bar that removes them; the second line
  // reaches one pixel past the bar.
  text(5, 400, "Error occurred with printer");
  text(5, 420, "Press any key to continue...");
  text(230, 240, "ATTRIBUTES:  SURRENDER");
  s.setfillstyle(FillPattern::Solid, 0);
  s.bar(5, 400, 227, 428);
  EXPECT_EQ(lines(), (Lines{"ATTRIBUTES:  SURRENDER"}));
  // A fill that only grazes a row, as the text area's erase does the bar's
  // last row, leaves it.
  text(0, 64, "grazed row");
  s.bar(0, 71, 639, 475);
  EXPECT_EQ(lines(), (Lines{"grazed row"}));
  // An empty fill paints the background: it covers as well.
  s.setfillstyle(FillPattern::Empty, 12);
  s.bar(0, 60, 100, 72);
  EXPECT_EQ(lines(), Lines{});
}

TEST_F(TextLayerTest, APictureCoversWhatItIsDrawnOver) {
  text(10, 100, "under the picture");
  text(10, 300, "beside the picture");
  // A 200 x 50 picture, and one too wide to be drawn at all.
  std::vector<std::uint8_t> picture(put_file_bytes(200, 50), 0);
  picture[0] = 199;
  picture[2] = 49;
  s.putimage(5, 90, picture);
  EXPECT_EQ(lines(), (Lines{"beside the picture"}));
  s.putimage(500, 290, picture);
  EXPECT_EQ(lines(), (Lines{"beside the picture"}));
}

TEST_F(TextLayerTest, AFloodFillCoversOnlyWhereItFills) {
  s.setcolor(14);
  s.rectangle(100, 100, 300, 200);
  // Text in the border colour stops the fill as the outline does.
  text(120, 270, "border colour");
  s.setcolor(15);
  text(120, 150, "inside");
  text(120, 250, "painted over");
  s.setfillstyle(FillPattern::Solid, 3);
  s.floodfill(10, 10, 14);
  EXPECT_EQ(lines(), (Lines{"inside", "border colour"}));
}

TEST_F(TextLayerTest, ClearingTheScreenClearsItsText) {
  text(10, 10, "gone");
  s.cleardevice();
  EXPECT_EQ(lines(), Lines{});
}

TEST_F(TextLayerTest, OneDrawReadsAsOneLineThoughOthersStandApart) {
  // A panel line keeps its two blanks; two texts with a gap are two lines.
  text(230, 240, "ATTRIBUTES:  SURRENDER");
  text(230, 260, "left");
  text(230 + 8 * 6, 260, "right");
  // Texts that touch continue each other.
  text(230, 280, "Number: ");
  text(230 + 8 * 8, 280, "12");
  EXPECT_EQ(lines(), (Lines{"ATTRIBUTES:  SURRENDER", "left", "right", "Number: 12"}));
}

TEST_F(TextLayerTest, LoneCharactersAndPunctuationAreNoLines) {
  text(300, 300, "C");
  s.settextstyle(FontFace::Gothic, 4);
  text(220, 405, "______________");
  s.settextstyle(FontFace::Bitmap8x8, 1);
  text(10, 10, "   ");
  text(10, 20, "23");
  EXPECT_EQ(lines(), (Lines{"23"}));
}

TEST_F(TextLayerTest, CharactersReadAsTheCodePageShowsThem) {
  text(10, 10, "caf\x82 \xE1 \x9C 3");
  // Positions with an empty glyph are blanks; they rub nothing out.
  text(10, 20, std::string("one\0two\xFF", 8) + "three");
  text(10, 20, std::string("\0", 1));
  s.settextstyle(FontFace::Gothic, 4);
  text(10, 100, "in\x82stroke");
  EXPECT_EQ(lines(), (Lines{"caf\u00e9 \u03b2 \u00a3 3", "one two three", "in stroke"}));
}

TEST_F(TextLayerTest, ConsoleCellsAreDrawnWholeAndBlanksJoinThem) {
  Console console;
  console.gotoxy(29, 9);
  console.write(s, "Previous Card Number: 17");
  console.gotoxy(54, 9);
  console.write(s, "Enter New Card Number: ");
  console.gotoxy(77, 9);
  console.write(s, "  ");
  console.gotoxy(77, 9);
  console.write(s, "4");
  console.write(s, "5");
  EXPECT_EQ(lines(), (Lines{"Previous Card Number: 17", "Enter New Card Number: 45"}));
  // Backspace: a blank written over the last digit.
  console.gotoxy(78, 9);
  console.write_char_attr(s, ' ', 7);
  EXPECT_EQ(lines(), (Lines{"Previous Card Number: 17", "Enter New Card Number: 4"}));
  // A shorter number over a longer one leaves its last digit showing.
  console.gotoxy(29, 9);
  console.write(s, "Previous Card Number: 5");
  EXPECT_EQ(lines().front(), "Previous Card Number: 57");
}

TEST_F(TextLayerTest, TheBoxOfALineIsItsCharactersCells) {
  text(88, 24, box("|   Celtic Cross   |"));
  const auto read = s.text().lines();
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].box, (TextBox{88 + 4 * 8, 24, 88 + 16 * 8 - 1, 31}));
}

TEST_F(TextLayerTest, TheGenerationMovesOnlyWhenTheTextChanges) {
  text(10, 10, "kept");
  const auto before = s.text().generation();
  s.setfillstyle(FillPattern::Solid, 4);
  s.bar(300, 300, 400, 400);
  s.setcolor(2);
  s.rectangle(0, 0, 100, 100);
  s.setpalette(2, 4);
  text(10, 30, "   ");
  EXPECT_EQ(s.text().generation(), before);
  s.bar(0, 0, 100, 100);
  EXPECT_NE(s.text().generation(), before);
}

TEST_F(TextLayerTest, TextOffTheScreenIsNotKept) {
  text(636, 10, "cut");
  text(10, 476, "below");
  EXPECT_EQ(lines(), Lines{});
}

}  // namespace
}  // namespace corvalet::platform
