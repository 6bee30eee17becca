// SPDX-License-Identifier: GPL-2.0-or-later
// The face-down layouts and the shuffle animation, each against a drawing made
// here from the layout coordinates typed again from the layout description:
// card backs at their corners, black bars, letters. A card back whose every
// pixel depends on its place shows a corner off by one.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/spreads.h"
#include "deck/layouts.h"
#include "platform/put_image.h"
#include "platform/surface.h"
#include "support/hooked_backend.h"
#include "support/machine.h"

namespace corvalet::deck {
namespace {

// Builds an expected screen for each layout code and compares it pixel for pixel with what Pattern
// and Circle leave on a machine's surface. Drawing makes the expectation from the Layouts() table,
// while Screen runs the code under test on the same background with the same card back in buffer2.
// Difference turns two pixel buffers into a message, so an empty string means a match. The
// animation test also wraps the backend to record frames and pauses, and replays them in order
// against one Drawing that accumulates.
constexpr int kBackWidth = 67;
constexpr int kBackHeight = 92;
constexpr int kBackground = 9;  // neither black, the bars' colour, nor green, the letters'

// Colours of the test's card back: never the background, black or green.
constexpr std::array<std::uint8_t, 13> kBackColours = {1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};

// The index into the colours moves by 1 for a step right and by 3 for a step down, modulo 13, so a
// shift of one pixel either way changes each pixel: (0, 0) gives 1, (1, 0) gives 3 and (0, 1)
// gives 5. The 13 colours must stay distinct for this to hold.
int BackPixel(int x, int y) {
  return kBackColours[static_cast<std::size_t>(x + 3 * y) % kBackColours.size()];
}

// Goes row by row from the top, left to right within a row, giving 67 * 92 = 6164 indices.
// Drawing::back paints from the same BackPixel, so the loaded image and the expected one cannot
// drift apart.
std::vector<std::uint8_t> BackIndices() {
  std::vector<std::uint8_t> indices;
  for (int y = 0; y < kBackHeight; ++y)
    for (int x = 0; x < kBackWidth; ++x)
      indices.push_back(static_cast<std::uint8_t>(BackPixel(x, y)));
  return indices;
}

struct Point {
  int x = 0;
  int y = 0;
};
// All four edges are inclusive, as Drawing::black loops up to and including right and bottom.
// Rect{565, 165, 631, 165} is therefore one row of 67 pixels, not an empty rectangle.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
struct Back {
  char letter = 'A';
  Point card;
  // Left empty where no bar is expected under a card, as for 'A' in layout 2.
  std::optional<Rect> bar;
  Point label;
};
struct Layout {
  int code = 0;
  std::vector<Back> backs;  // in drawing order
};

// Card back, black bar and letter of every position, in drawing order.
const std::vector<Layout>& Layouts() {
  // The order of the rows matters where a later back covers an earlier bar. In layout 2 the bar of
  // 'C' lies at y 213, and the back of 'A', drawn afterwards from y 211 to 302 at the same x,
  // hides it; sorting the rows by letter would change the expected picture.
  static const std::vector<Layout> layouts = {
      {1,
       {{'B', {360, 100}, Rect{360, 192, 427, 194}, {350, 100}},
        {'D', {225, 204}, Rect{225, 296, 291, 298}, {215, 204}},
        {'E', {494, 204}, Rect{494, 296, 560, 298}, {484, 204}},
        {'A', {279, 315}, Rect{275, 407, 346, 411}, {269, 315}},
        {'C', {444, 315}, Rect{440, 407, 512, 411}, {434, 315}}}},
      {2,
       {{'J', {565, 71}, Rect{565, 165, 631, 165}, {555, 71}},
        {'C', {332, 119}, Rect{332, 213, 398, 213}, {322, 119}},
        {'I', {565, 163}, Rect{565, 257, 631, 257}, {555, 163}},
        {'F', {219, 212}, Rect{219, 306, 286, 306}, {199, 212}},
        {'A', {332, 211}, std::nullopt, {322, 212}},
        {'E', {451, 212}, Rect{317, 306, 517, 306}, {440, 212}},
        {'B', {332, 255}, Rect{332, 349, 398, 349}, {322, 255}},
        {'H', {565, 255}, Rect{565, 349, 631, 349}, {555, 255}},
        {'D', {332, 347}, Rect{332, 441, 398, 441}, {322, 347}},
        {'G', {565, 347}, Rect{565, 441, 631, 441}, {555, 347}}}},
      {3,
       {{'B', {350, 100}, Rect{345, 192, 417, 195}, {340, 100}},
        {'E', {229, 220}, Rect{223, 312, 295, 315}, {219, 220}},
        {'A', {350, 220}, Rect{345, 312, 417, 315}, {340, 220}},
        {'D', {471, 220}, Rect{465, 312, 539, 315}, {461, 220}},
        {'C', {350, 340}, Rect{350, 432, 560, 434}, {340, 340}}}},
      {4, {{'A', {380, 216}, Rect{380, 310, 447, 310}, {370, 216}}}},
      {5,
       {{'A', {230, 100}, Rect{230, 194, 296, 195}, {220, 100}},
        {'B', {362, 100}, Rect{362, 194, 428, 195}, {352, 100}},
        {'C', {494, 100}, Rect{494, 194, 560, 195}, {484, 100}},
        {'D', {362, 218}, Rect{359, 311, 430, 312}, {352, 218}},
        {'E', {230, 335}, Rect{228, 429, 297, 429}, {220, 335}},
        {'F', {362, 335}, Rect{359, 429, 430, 429}, {352, 335}},
        {'G', {494, 335}, Rect{490, 429, 562, 429}, {484, 335}}}},
      {6,
       {{'C', {230, 100}, Rect{230, 194, 296, 195}, {220, 100}},
        {'B', {362, 100}, Rect{362, 194, 428, 195}, {352, 100}},
        {'D', {494, 100}, Rect{494, 194, 560, 195}, {484, 100}},
        {'A', {362, 218}, Rect{359, 311, 430, 312}, {352, 218}},
        {'E', {230, 335}, Rect{228, 429, 297, 429}, {220, 335}},
        {'F', {362, 335}, Rect{359, 429, 430, 429}, {352, 335}},
        {'G', {494, 335}, Rect{490, 429, 562, 429}, {484, 335}}}},
      {7,
       {{'A', {361, 100}, Rect{361, 194, 427, 194}, {351, 100}},
        {'B', {272, 216}, Rect{270, 310, 341, 310}, {262, 216}},
        {'C', {448, 216}, Rect{445, 310, 521, 310}, {438, 216}},
        {'D', {229, 345}, Rect{227, 439, 296, 439}, {219, 345}},
        {'E', {317, 345}, Rect{316, 439, 395, 439}, {307, 345}},
        {'F', {405, 345}, Rect{402, 439, 475, 439}, {395, 345}},
        {'G', {493, 345}, Rect{491, 439, 563, 439}, {483, 345}}}},
      {8,
       {{'H', {229, 100}, Rect{226, 194, 296, 194}, {219, 100}},
        {'G', {361, 100}, Rect{361, 194, 427, 194}, {351, 100}},
        {'F', {494, 100}, Rect{494, 194, 560, 194}, {484, 100}},
        {'A', {229, 219}, Rect{229, 313, 295, 313}, {219, 219}},
        {'E', {494, 219}, Rect{494, 313, 560, 313}, {484, 219}},
        {'B', {229, 335}, Rect{229, 429, 295, 429}, {219, 335}},
        {'C', {361, 335}, Rect{361, 429, 427, 429}, {351, 335}},
        {'D', {494, 335}, Rect{494, 429, 560, 429}, {484, 335}}}},
      {9,
       {{'A', {230, 200}, Rect{230, 294, 296, 295}, {220, 200}},
        {'B', {362, 200}, Rect{362, 294, 428, 295}, {352, 200}},
        {'C', {494, 200}, Rect{494, 294, 560, 295}, {484, 200}}}},
      {10,
       {{'A', {230, 100}, Rect{230, 194, 296, 195}, {220, 100}},
        {'B', {362, 100}, Rect{362, 194, 428, 195}, {352, 100}},
        {'C', {494, 100}, Rect{494, 194, 560, 195}, {484, 100}},
        {'D', {230, 200}, Rect{228, 293, 297, 294}, {220, 200}},
        {'E', {362, 200}, Rect{359, 293, 430, 294}, {352, 200}},
        {'F', {494, 200}, Rect{490, 293, 562, 294}, {484, 200}},
        {'G', {230, 300}, Rect{228, 394, 297, 394}, {220, 300}},
        {'H', {362, 300}, Rect{359, 394, 430, 394}, {352, 300}},
        {'I', {494, 300}, Rect{490, 394, 562, 394}, {484, 300}}}},
      {11,
       {{'L', {220, 100}, Rect{220, 192, 286, 195}, {210, 100}},
        {'K', {305, 100}, Rect{305, 192, 371, 195}, {295, 100}},
        {'J', {390, 100}, Rect{390, 192, 501, 195}, {380, 100}},
        {'I', {475, 100}, Rect{475, 192, 541, 195}, {465, 100}},
        {'H', {560, 100}, Rect{560, 192, 628, 195}, {550, 100}},
        {'A', {220, 200}, Rect{220, 292, 286, 295}, {210, 200}},
        {'M', {390, 200}, Rect{390, 292, 456, 295}, {380, 200}},
        {'G', {560, 200}, Rect{560, 292, 626, 295}, {550, 200}},
        {'B', {220, 300}, Rect{220, 392, 286, 394}, {210, 300}},
        {'C', {305, 300}, Rect{305, 392, 371, 394}, {295, 300}},
        {'D', {390, 300}, Rect{390, 392, 456, 394}, {380, 300}},
        {'E', {475, 300}, Rect{475, 392, 541, 394}, {465, 300}},
        {'F', {560, 300}, Rect{560, 392, 626, 394}, {550, 300}}}},
      // Codes outside 1 to 11 draw nothing.
      {0, {}},
      {12, {}},
      {-1, {}},
  };
  return layouts;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Layout; without it a failing parameter is printed as raw bytes.
void PrintTo(const Layout& layout, std::ostream* out) {
  *out << "layout " << layout.code << " with " << layout.backs.size() << " card backs";
}

// The screen every drawing starts from: one colour that none of them uses.
void FillBackground(platform::Surface& s) {
  // This also leaves 9 as the fill colour, so a later reading of 0 shows that the code under test
  // set it itself.
  s.setfillstyle(platform::FillPattern::Solid, kBackground);
  // The corners of bar are inclusive, hence the - 1 on both sides.
  s.bar(0, 0, platform::kScreenWidth - 1, platform::kScreenHeight - 1);
}

// The expected drawing, pixel by pixel where it can be.
struct Drawing {
  Drawing() {
    s.init_mode();
    FillBackground(s);
  }
  // Plots single pixels instead of using an image routine, so that the expectation does not depend
  // on the encoding that Screen loads.
  void back(Point at) {
    for (int y = 0; y < kBackHeight; ++y)
      for (int x = 0; x < kBackWidth; ++x) s.putpixel(at.x + x, at.y + y, BackPixel(x, y));
  }
  void black(const Rect& r) {
    for (int y = r.top; y <= r.bottom; ++y)
      for (int x = r.left; x <= r.right; ++x) s.putpixel(x, y, 0);
  }
  // Letter shapes are not spelled out in this test: they come from Surface's own text output, so
  // what the comparison pins down is which letter stands where, and in colour 2.
  void letter(char c, Point at) {
    s.setcolor(2);
    s.outtextxy(at.x, at.y, std::string(1, c));
  }
  platform::Surface s;
};

// A program in graphics mode on the same background, with the test's card back loaded.
struct Screen {
  // Takes the backend as a parameter so that the animation test can pass one that records; the
  // layout tests use the default with an empty script.
  explicit Screen(std::unique_ptr<platform::Backend> backend = testing::script_backend(""))
      : machine({.music = false}, std::move(backend)) {
    machine.gfx().init_mode();
    FillBackground(machine.gfx());
    // Width, height and indices have to agree: the encoder gets the 67 by 92 size together with
    // the row-by-row list from BackIndices.
    machine.state().buffer2 = platform::encode_put(kBackWidth, kBackHeight, BackIndices());
  }
  testing::Machine machine;
};

// Where two screens first differ, and in how many pixels; empty when they do not.
std::string Difference(std::span<const std::uint8_t> got, std::span<const std::uint8_t> want) {
  // Runs over the length of want, so got must hold at least as many pixels.
  std::size_t count = 0;
  std::ostringstream first;
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (got[i] == want[i]) continue;
    // The count rises for each differing pixel, but only the first one is described. An index of
    // kScreenWidth + 5 reads as (5, 1). The int{} conversions keep the stream from printing the
    // byte values as characters.
    if (count++ == 0)
      first << "first at (" << i % platform::kScreenWidth << ", " << i / platform::kScreenWidth
            << "): " << int{got[i]} << " instead of " << int{want[i]};
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ, " + first.str();
}

// The layout a spread's row names beside this `pattern` code; none for a code
// no spread has.
deck::Layout layout_of(int pattern) {
  for (const auto& s : catalogue::spreads())
    if (s.pattern == pattern) return s.layout;
  return {};
}

class FaceDown : public ::testing::TestWithParam<Layout> {};

// Builds the expectation in two passes, first the backs with their bars and then the letters, so
// that no back or bar can cover a letter. Pattern must give the same picture from the catalogue's
// layout for that code.
TEST_P(FaceDown, CardBacksBarsThenLettersAtTheirPlaces) {
  const Layout& layout = GetParam();
  Drawing want;
  for (const Back& b : layout.backs) {
    // Checked before drawing, since a back running past the right edge would spoil the comparison.
    // The rightmost cards start at x 565 and end before 632.
    ASSERT_LE(b.card.x + kBackWidth, platform::kScreenWidth) << "the test's back must fit";
    want.back(b.card);
    if (b.bar) want.black(*b.bar);
  }
  for (const Back& b : layout.backs) want.letter(b.letter, b.label);

  Screen screen;
  // Read before the call because a layout without cards must leave the drawing colour as it was,
  // not merely leave the pixels alone.
  const int colour_before = screen.machine.gfx().getcolor();
  Pattern(screen.machine.program(), layout_of(layout.code));

  EXPECT_EQ(Difference(screen.machine.gfx().pixels(), want.s.pixels()), "");
  if (layout.backs.empty()) {
    EXPECT_EQ(screen.machine.gfx().getcolor(), colour_before);
  } else {
    // What the drawing leaves set for whatever draws next.
    EXPECT_EQ(screen.machine.gfx().getcolor(), 2);
    EXPECT_EQ(screen.machine.gfx().fill_pattern(), platform::FillPattern::Solid);
    EXPECT_EQ(screen.machine.gfx().fill_colour(), 0);
  }
}

// layout_of returns the first spread with a matching code, so a shared code would hide a spread
// from the drawing tests. The insert fails on a repeat and names the spread, and the final set
// comparison catches a code that is missing or out of range.
TEST(LayoutTable, EverySpreadHasAPatternCodeOfItsOwnAndOneCardBackAPosition) {
  std::set<int> codes;
  for (const auto& s : catalogue::spreads()) {
    EXPECT_TRUE(codes.insert(s.pattern).second) << s.key;
    EXPECT_EQ(static_cast<int>(s.layout.size()), s.position_count()) << s.key;
  }
  EXPECT_EQ(codes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(layout_of(4).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Layouts, FaceDown, ::testing::ValuesIn(Layouts()),
                         [](const auto& param_info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the minus sign has to be spelled out. Each negative code
                           // gets the same name, and names must be unique, so a second negative
                           // code in the table would need a name of its own.
                           const int code = param_info.param.code;
                           return code < 0 ? std::string("CodeMinus1")
                                           : "Code" + std::to_string(code);
                         });

struct ShownFrame {
  std::uint64_t at_ms = 0;
  std::vector<std::uint8_t> pixels;
};
struct PauseMade {
  std::uint64_t at_ms = 0;
  int duration_ms = 0;
};

// The headless backend, keeping every frame shown and every pause made.
std::unique_ptr<platform::Backend> recording(std::vector<ShownFrame>& frames,
                                             std::vector<PauseMade>& pauses) {
  // The hooks hold references to the two vectors, so both must outlive the returned backend. The
  // test declares them before its Screen for that reason.
  return testing::hooked(
      testing::script_backend(""),
      {.present =
           [&frames](platform::Backend& inner, const platform::Surface& s) {
             // Copies the pixels, because the same surface is drawn on again for the next frame.
             frames.push_back({inner.now_ms(), {s.pixels().begin(), s.pixels().end()}});
             inner.present(s);
           },
       .pause =
           [&pauses](platform::Backend& inner, platform::InputSink& sink, int duration_ms) {
             // The time is noted before the call is passed on, since the inner pause moves the
             // clock forward by its duration.
             pauses.push_back({inner.now_ms(), duration_ms});
             inner.pause(sink, duration_ms);
           }});
}

TEST(ShuffleAnimation, NineteenFramesAHundredMillisecondsApartThenTheTextAreaErased) {
  // Left edge of each frame's card back and right end of the bar under it.
  struct FrameAt {
    int x;
    int bar_right;
  };
  // The first two frames do not fit the rule of the rest: their bars end at x + 67 instead of x +
  // 77, and the step from 215 to 225 is 10, not 20. The loop then adds (545 - 225) / 20 + 1 = 17
  // frames, which makes 19.
  std::vector<FrameAt> expected = {{195, 262}, {215, 282}};
  for (int x = 225; x <= 545; x += 20) expected.push_back({x, x + 77});
  ASSERT_EQ(expected.size(), 19u);

  std::vector<ShownFrame> frames;
  std::vector<PauseMade> pauses;
  Screen screen(recording(frames, pauses));
  testing::Machine& machine = screen.machine;
  // The times are compared relative to this reading, so the test does not depend on the clock
  // standing at zero when the animation starts.
  const std::uint64_t start_ms = machine.pc().backend().now_ms();
  Circle(machine.program());

  // These sizes must stop the test on a mismatch, as the loop below indexes both vectors by the
  // expected count.
  ASSERT_EQ(frames.size(), expected.size());
  ASSERT_EQ(pauses.size(), expected.size());
  Drawing want;  // the frames pile up: nothing is erased between them
  for (std::size_t k = 0; k < expected.size(); ++k) {
    want.back({expected[k].x, 216});
    want.black({expected[k].x, 310, expected[k].bar_right, 310});
    // Frame and pause share this time: a frame is shown first and its pause begins at once. Frame
    // 18 comes at 1800 ms, and its pause ends at 1900.
    const std::uint64_t at_ms = start_ms + 100 * k;
    EXPECT_EQ(frames[k].at_ms, at_ms) << "frame " << k;
    EXPECT_EQ(Difference(frames[k].pixels, want.s.pixels()), "") << "frame " << k;
    EXPECT_EQ(pauses[k].at_ms, at_ms) << "frame " << k;
    EXPECT_EQ(pauses[k].duration_ms, 100) << "frame " << k;
  }
  EXPECT_EQ(machine.pc().backend().now_ms(), start_ms + 1900);

  // The erased area takes in all the cards and bars, which span x 195 to 622 and y 216 to 310. It
  // is checked on the surface itself because the last recorded frame still shows the cards.
  want.black({193, 71, 634, 475});
  EXPECT_EQ(Difference(machine.gfx().pixels(), want.s.pixels()), "") << "after the last frame";
  EXPECT_EQ(machine.gfx().fill_pattern(), platform::FillPattern::Solid);
  EXPECT_EQ(machine.gfx().fill_colour(), 0);
}

}  // namespace
}  // namespace corvalet::deck
