// SPDX-License-Identifier: GPL-2.0-or-later
// The window's first size on desktops as users have them.

#include <gtest/gtest.h>

#include "platform/sdl/frame_layout.h"

namespace corvalet::platform::sdl {
namespace {

TEST(FrameLayout, OpensAtTheLargestWholeScaleThatFitsTheUsableArea) {
  struct Case {
    int usable_width, usable_height, width, height;
  };
  const Case cases[] = {
      {3840, 2160, 2560, 1920},  // 4x, not 2x, on a 4K screen
      {3840, 2112, 2560, 1920},  // the same with a panel
      {2560, 1400, 1280, 960},   // 1440p with a panel: 3x would be 1440 high
      {1920, 1040, 1280, 960},
      {1280, 1024, 1280, 960},
      {1280, 959, 640, 480},
      {1366, 728, 640, 480},
      {7680, 4320, 5760, 4320},
      {600, 400, 640, 480},  // a screen smaller than the frame: the frame itself
      {0, 0, 640, 480},      // nothing known about the desktop
  };
  for (const auto& c : cases) {
    const WindowSize size = initial_window_size(c.usable_width, c.usable_height);
    EXPECT_EQ(size.width, c.width) << c.usable_width << "x" << c.usable_height;
    EXPECT_EQ(size.height, c.height) << c.usable_width << "x" << c.usable_height;
  }
}

}  // namespace
}  // namespace corvalet::platform::sdl
