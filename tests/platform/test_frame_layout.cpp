// SPDX-License-Identifier: GPL-2.0-or-later
// Where the frame sits in windows and desktops as users have them, and which
// screen pixel a pointer is over.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "catalogue/spreads.h"
#include "platform/sdl/frame_layout.h"
#include "spreads/mouse_cells.h"

namespace corvalet::platform::sdl {
namespace {

FrameScale scale_named(const std::string& name) {
  if (name == "whole") return FrameScale::Whole;
  if (name == "sharp") return FrameScale::Sharp;
  EXPECT_EQ(name, "auto") << "a case of an unknown mode";
  return FrameScale::Auto;
}

// The cases are the page's too: one table, so the window and the page cannot
// drift apart.
TEST(FrameLayout, FitsTheFrameAsTheSharedCasesSay) {
  std::ifstream in(CORVALET_SOURCE_DIR "/tests/support/frame_fit_cases.json");
  ASSERT_TRUE(in) << "cannot read tests/support/frame_fit_cases.json";
  const nlohmann::json cases = nlohmann::json::parse(in);
  ASSERT_GE(cases.size(), 10u);
  for (const auto& c : cases) {
    const FrameFit want{c.at("x").get<int>(), c.at("y").get<int>(), c.at("width").get<int>(),
                        c.at("height").get<int>(), c.at("prescale").get<int>()};
    const FrameFit got =
        fit_frame(c.at("output_width").get<int>(), c.at("output_height").get<int>(),
                  scale_named(c.at("mode").get<std::string>()));
    EXPECT_EQ(got, want) << c.at("why").get<std::string>() << ": got " << got.width << "x"
                         << got.height << "+" << got.x << "+" << got.y << " prescale "
                         << got.prescale;
  }
}

TEST(FrameLayout, AnOutputOfNoSizeStillGetsAFrame) {
  for (const FrameScale scale : {FrameScale::Auto, FrameScale::Whole, FrameScale::Sharp}) {
    EXPECT_EQ(fit_frame(0, 0, scale), (FrameFit{0, 0, 1, 1, 1}));
    EXPECT_EQ(fit_frame(-5, 480, scale), (FrameFit{0, 239, 1, 1, 1}));
  }
}

// Clicks at the edges of main menu cells in a browser-sized window, where the
// frame is 1249 x 937 at (335, 0): 640 screen pixels over 1249 output pixels.
// An output pixel belongs to the screen pixel that shows at its centre. The
// ranges were worked out by hand: screen x 6 (the first that A. Star takes)
// starts at 335 + 6 * 1249 / 640 = 346.71, left of the centre of output pixel
// 347 and right of 346's.
TEST(FrameLayout, ClicksAtCellEdgesLandOnTheRightScreenPixels) {
  const WindowGeometry window{1920, 937, 1920, 937};
  const FrameFit frame = fit_frame(1920, 937, FrameScale::Auto);
  ASSERT_EQ(frame, (FrameFit{335, 0, 1249, 937, 2}));
  struct Case {
    const char* what;
    int output_x, output_y;
    ScreenPoint screen;
    char spread_key;  // what a click there starts, 0 for none
  };
  const Case cases[] = {
      {"A. Star, first pixel", 347, 72, {6, 37}, 'A'},
      {"A. Star, last pixel", 525, 97, {97, 49}, 'A'},
      {"left of A. Star", 346, 80, {5, 41}, 0},
      {"right of A. Star", 526, 80, {98, 41}, 0},
      {"above A. Star", 400, 71, {33, 36}, 0},
      {"below A. Star", 400, 98, {33, 50}, 0},
      {"B. Celtic Cross, first pixel", 536, 72, {103, 37}, 'B'},
      {"left of B. Celtic Cross", 535, 72, {102, 37}, 0},
      {"F, last pixel", 1571, 97, {633, 49}, 'F'},
      {"right of F", 1572, 97, {634, 49}, 0},
  };
  for (const Case& c : cases) {
    const ScreenPoint got = to_screen(frame, window, c.output_x, c.output_y);
    EXPECT_EQ(got, c.screen) << c.what << ": screen " << got.x << "," << got.y;
    const spreads::MainHit hit = spreads::main_menu_hit(got.x, got.y);
    EXPECT_EQ(hit.spread ? hit.spread->key : 0, c.spread_key) << c.what;
  }
}

TEST(FrameLayout, APointerOverTheBarsCountsAsTheNearestEdge) {
  const WindowGeometry window{1920, 937, 1920, 937};
  const FrameFit frame = fit_frame(1920, 937, FrameScale::Auto);
  EXPECT_EQ(to_screen(frame, window, 0, 0), (ScreenPoint{0, 0}));
  EXPECT_EQ(to_screen(frame, window, 1919, 936), (ScreenPoint{639, 479}));
  EXPECT_EQ(to_screen(frame, window, -40, 5000), (ScreenPoint{0, 479}));
}

// On a high-density display the pointer moves in points, two pixels each.
TEST(FrameLayout, PointsOfAHighDensityWindowMapToTheScreenPixelsTheyShow) {
  struct Case {
    WindowGeometry window;
    int point_x, point_y;
    ScreenPoint screen;
  };
  const Case cases[] = {
      // 640 x 480 points, 1280 x 960 pixels: a point is a screen pixel.
      {{640, 480, 1280, 960}, 0, 0, {0, 0}},
      {{640, 480, 1280, 960}, 5, 36, {5, 36}},
      {{640, 480, 1280, 960}, 639, 479, {639, 479}},
      // 960 x 540 points on a 1920 x 1080 output: a sharp 1440 x 1080 frame
      // at x 240 pixels, 120 points; a point is 1.33 screen pixels.
      {{960, 540, 1920, 1080}, 120, 0, {0, 0}},
      {{960, 540, 1920, 1080}, 839, 539, {639, 479}},
      {{960, 540, 1920, 1080}, 123, 27, {3, 24}},
  };
  for (const Case& c : cases) {
    const FrameFit frame =
        fit_frame(c.window.output_width, c.window.output_height, FrameScale::Auto);
    EXPECT_EQ(to_screen(frame, c.window, c.point_x, c.point_y), c.screen)
        << c.window.window_width << "x" << c.window.window_height << " at " << c.point_x << ","
        << c.point_y;
  }
}

// A whole multiple where it fills most of the desktop; else a larger, sharp
// window that leaves a tenth of the desktop for the title bar and panels.
TEST(FrameLayout, OpensAtAWholeScaleThatFillsTheUsableAreaElseSharpAndLarger) {
  struct Case {
    int usable_width, usable_height;
    WindowSize size;
  };
  const Case cases[] = {
      {3840, 2160, {2560, 1920}},  // 4x, not 2x, on a 4K screen
      {3840, 2112, {2560, 1920}},  // the same with a panel
      {2560, 1400, {1680, 1260}},  // 1440p with a panel: 2x would leave a third free
      {1920, 1040, {1280, 960}},
      {1920, 1170, {1280, 960}},  // 1920 x 1200 with a panel: 2x fills
                                  // 82 %
      {1280, 1024, {1280, 960}},
      {1280, 959, {1150, 863}},  // not 640 x 480, half the height
      {1366, 728, {873, 655}},
      {1600, 860, {1032, 774}},
      {7680, 4320, {5760, 4320}},
      {600, 400, {640, 480}},  // a screen smaller than the frame: the frame itself
      {0, 0, {640, 480}},      // nothing known about the desktop
  };
  for (const auto& c : cases) {
    const WindowSize size = initial_window_size(c.usable_width, c.usable_height);
    EXPECT_EQ(size, c.size) << c.usable_width << "x" << c.usable_height << ": got " << size.width
                            << "x" << size.height;
  }
}

}  // namespace
}  // namespace corvalet::platform::sdl
