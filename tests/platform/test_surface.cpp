// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing semantics the screens rely on.

#include <gtest/gtest.h>

#include <vector>

#include "platform/put_image.h"
#include "platform/surface.h"

namespace corvalet::platform {
namespace {

// Draws on a Surface and reads the pixels back to pin down which ones a call may touch: inclusive
// edges, fill borders, glyph shapes and clipping. Each fixture test starts with a new surface set
// to its graphics mode, with colour 0 everywhere. Colour, fill style and text style are set on the
// surface first and hold for the drawing calls that follow. The palette tests check how pixel
// values turn into colours.
class SurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override { s_.init_mode(); }
  // Goes over the whole screen, so a stray pixel far from the drawing changes the total too.
  int count(int colour) const {
    int n = 0;
    for (auto px : s_.pixels()) n += px == colour;
    return n;
  }
  Surface s_;
};

TEST_F(SurfaceTest, FullScreenFloodFillCompletesWithoutRecursion) {
  s_.setfillstyle(FillPattern::Solid, 5);
  // Nothing on the screen has the border colour 14, so only the screen edges bound the fill.
  s_.floodfill(320, 240, 14);
  EXPECT_EQ(count(5), kScreenWidth * kScreenHeight);
}

TEST_F(SurfaceTest, FloodFillStopsAtTheBorderColourOnly) {
  s_.setcolor(14);
  s_.rectangle(10, 10, 50, 40);
  s_.putpixel(20, 20, 3);  // a different colour inside is filled over
  s_.setfillstyle(FillPattern::Solid, 3);
  s_.floodfill(30, 30, 14);
  EXPECT_EQ(s_.getpixel(20, 20), 3);
  EXPECT_EQ(s_.getpixel(11, 11), 3);
  EXPECT_EQ(s_.getpixel(10, 10), 14);
  EXPECT_EQ(s_.getpixel(9, 9), 0);
  EXPECT_EQ(s_.getpixel(51, 30), 0);
  // The outline itself keeps its colour: x runs from 11 to 49 and y from 11 to 39, hence 39 * 29.
  EXPECT_EQ(count(3), 39 * 29);
}

TEST_F(SurfaceTest, FloodFillFromABorderPixelDoesNothing) {
  s_.setcolor(14);
  s_.rectangle(10, 10, 50, 40);
  s_.setfillstyle(FillPattern::Solid, 3);
  s_.floodfill(10, 10, 14);
  EXPECT_EQ(count(3), 0);
}

TEST_F(SurfaceTest, BarIsInclusiveAndEmptyPatternFillsBackground) {
  s_.setfillstyle(FillPattern::Solid, 12);
  s_.bar(5, 372, 188, 374);
  // Both ends count: 188 - 5 + 1 = 184 columns and 374 - 372 + 1 = 3 rows.
  EXPECT_EQ(count(12), 184 * 3);
  s_.setfillstyle(FillPattern::Empty, 12);
  s_.bar(5, 372, 188, 374);
  EXPECT_EQ(count(12), 0);
}

TEST_F(SurfaceTest, TextDrawsOnlyGlyphPixels) {
  s_.setfillstyle(FillPattern::Solid, 1);
  s_.bar(0, 0, 100, 20);
  s_.setcolor(15);
  s_.outtextxy(0, 0, " A");
  int white = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      EXPECT_TRUE(s_.getpixel(x, y) == 1 || s_.getpixel(x, y) == 15);
      white += s_.getpixel(x, y) == 15;
      if (x < 8) {
        EXPECT_EQ(s_.getpixel(x, y), 1) << "a space draws nothing";
      }
    }
  // Without this a call that drew nothing at all would pass.
  EXPECT_GT(white, 8);
}

TEST_F(SurfaceTest, BoxCharactersJoinAcrossCells) {
  // Two double horizontals side by side form unbroken lines.
  s_.setcolor(15);
  s_.outtextxy(0, 0, "\xCD\xCD");
  int rows_full = 0;
  for (int y = 0; y < 8; ++y) {
    int lit = 0;
    for (int x = 0; x < 16; ++x) lit += s_.getpixel(x, y) == 15;
    EXPECT_TRUE(lit == 0 || lit == 16) << "row " << y;
    rows_full += lit == 16;
  }
  EXPECT_EQ(rows_full, 2);
}

TEST_F(SurfaceTest, GothicCapitalsSpan21RowsFromTheTop) {
  s_.setcolor(12);
  s_.settextstyle(FontFace::Gothic, 4);
  s_.outtextxy(100, 50, "H");
  // Both start outside the screen, so the checks below fail if no pixel was drawn.
  int top = 480, bottom = -1;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (s_.getpixel(x, y) == 12) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_EQ(top, 50);
  EXPECT_EQ(bottom, 71);
}

TEST_F(SurfaceTest, PutImageCopiesAndClips) {
  std::vector<std::uint8_t> px(10 * 4);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i % 16);
  const auto image = platform::encode_put(10, 4, px);
  // 631 + 9 = 640 is off the screen, and then the whole image is left out, not just its last
  // column.
  s_.putimage(631, 0, image);  // would pass the right edge by one pixel
  EXPECT_EQ(s_.getpixel(631, 0), 0);
  // The telling check: the image has (10 + 4) % 16 = 14 here, while its first pixel is 0 like the
  // background.
  EXPECT_EQ(s_.getpixel(635, 1), 0);
  s_.putimage(630, 0, image);  // ends exactly at the edge
  EXPECT_EQ(s_.getpixel(631, 0), 1);
  EXPECT_EQ(s_.getpixel(639, 0), 9);
  // The bottom edge differs from the right one: rows that fit are drawn and the rest are cut off.
  s_.putimage(0, 478, image);  // two rows dropped
  EXPECT_EQ(s_.getpixel(3, 478), 3);
  EXPECT_EQ(s_.getpixel(3, 479), (10 + 3) % 16);
}

TEST_F(SurfaceTest, PutImageRefusesABlockShorterThanItsHeader) {
  std::vector<std::uint8_t> px(8 * 8, 9);
  auto image = platform::encode_put(8, 8, px);
  // One byte short is enough to refuse the block; no part of it is drawn.
  image.resize(image.size() - 1);
  s_.putimage(0, 0, image);
  EXPECT_EQ(count(9), 0);
  s_.putimage(0, 0, std::vector<std::uint8_t>{});
  EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
}

TEST_F(SurfaceTest, PaletteChangesShowOnPixelsAlreadyDrawn) {
  s_.putpixel(1, 1, 2);
  EXPECT_EQ(s_.palette().colour(2), (Rgb{0, 42, 0}));  // default register 2 is green
  const auto before = s_.generation();
  // Points palette entry 2 at colour register 4. The pixel still holds 2 and only its meaning
  // changes, so the generation has to move for the change to be noticed.
  s_.setpalette(2, 4);
  EXPECT_EQ(s_.palette().colour(s_.getpixel(1, 1)), (Rgb{42, 0, 0}));
  EXPECT_NE(s_.generation(), before);
}

TEST(DefaultPalette, ColourRegistersFollowTheTwoThirdsOneThirdRule) {
  // Bits 0 to 2 add 42 to blue, green and red, bits 3 to 5 add 21 in the same order. So 20 = 4 +
  // 16 is red 42 with green 21, and 60 = 56 + 4 lifts red to 63.
  const std::vector<std::pair<int, Rgb>> cases = {
      {0, {0, 0, 0}},     {1, {0, 0, 42}},    {4, {42, 0, 0}},    {20, {42, 21, 0}},
      {56, {21, 21, 21}}, {60, {63, 21, 21}}, {63, {63, 63, 63}}, {7, {42, 42, 42}},
  };
  for (auto [v, rgb] : cases) EXPECT_EQ(default_colour_register(v), rgb) << v;
}

}  // namespace
}  // namespace corvalet::platform
