// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/frame_layout.h"

#include <algorithm>
#include <cstdint>

#include "platform/surface.h"

namespace corvalet::platform::sdl {
namespace {

// Places the 4:3 screen inside a window's output, maps pointer positions back onto it, and picks
// the first window's size. fit_frame prefers a whole multiple of the screen where the scale mode
// allows it and otherwise takes the largest 4:3 rectangle, centred either way. to_screen needs the
// frame fitted to the same output size it is given. The sums run in 64 bits and in whole numbers.
struct Extent {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The width limits the fit when the area is no wider than 4:3.
bool width_limits(std::int64_t width, std::int64_t height) {
  // Cross-multiplied, so no division rounds the comparison; an exact 4:3 area counts as limited by
  // its width.
  return width * kScreenHeight <= height * kScreenWidth;
}

// The largest 4:3 rectangle inside an area, at least one pixel each way.
Extent largest_frame_inside(std::int64_t width, std::int64_t height) {
  // An 800 x 800 area is limited by width and gives 800 x 600; 1000 x 600 is limited by height and
  // gives the same.
  if (width_limits(width, height))
    return {width, std::max<std::int64_t>(1, width * kScreenHeight / kScreenWidth)};
  return {std::max<std::int64_t>(1, height * kScreenWidth / kScreenHeight), height};
}

std::int64_t whole_multiple_inside(std::int64_t width, std::int64_t height) {
  // Zero when the area is smaller than the screen on either side; callers must test for that.
  return std::min(width / kScreenWidth, height / kScreenHeight);
}

// Whether the whole multiple `scale` fills at least numerator/denominator of
// the area's limiting side.
bool fills(std::int64_t scale, std::int64_t width, std::int64_t height, int numerator,
           int denominator) {
  const bool by_width = width_limits(width, height);
  const std::int64_t side = by_width ? width : height;
  const std::int64_t frame_side = scale * (by_width ? kScreenWidth : kScreenHeight);
  return frame_side * denominator >= side * numerator;
}

}  // namespace

bool FrameFit::whole() const {
  return width == kScreenWidth * prescale && height == kScreenHeight * prescale;
}

FrameFit fit_frame(int output_width, int output_height, FrameScale scale) {
  const std::int64_t width = std::max(output_width, 1);
  const std::int64_t height = std::max(output_height, 1);
  const std::int64_t multiple = whole_multiple_inside(width, height);
  // Without the first test, Whole in a tiny window would give a frame of no size.
  const bool whole =
      multiple >= 1 && (scale == FrameScale::Whole ||
                        (scale == FrameScale::Auto && fills(multiple, width, height, 9, 10)));
  Extent frame{kScreenWidth * multiple, kScreenHeight * multiple};
  std::int64_t prescale = multiple;
  if (!whole) {
    frame = largest_frame_inside(width, height);
    // Rounded up: a frame two and a half screens wide gets a prescale of 3.
    prescale = std::max<std::int64_t>(1, (frame.width + kScreenWidth - 1) / kScreenWidth);
  }
  return FrameFit{static_cast<int>((width - frame.width) / 2),
                  static_cast<int>((height - frame.height) / 2), static_cast<int>(frame.width),
                  static_cast<int>(frame.height), static_cast<int>(prescale)};
}

ScreenPoint to_screen(const FrameFit& frame, const WindowGeometry& window, int window_x,
                      int window_y) {
  // The point's centre in output pixels is (2p + 1) * output / (2 * window);
  // all in whole numbers, so no position rounds onto a neighbouring pixel.
  auto map = [](std::int64_t point, std::int64_t window_extent, std::int64_t output_extent,
                std::int64_t frame_offset, std::int64_t frame_extent, int screen_extent) {
    // With a size missing, one window unit counts as one output pixel, which also keeps the
    // divisor above zero.
    if (window_extent <= 0 || output_extent <= 0) window_extent = output_extent = 1;
    if (frame_extent <= 0) return 0;
    // In a window 100 wide with 200 output pixels, point 10 covers pixels 20 and 21, and its
    // centre is 21 * 200 / 200 = 21.
    const std::int64_t numerator =
        ((2 * point + 1) * output_extent - 2 * frame_offset * window_extent) * screen_extent;
    // A pointer over the black bars counts as the nearest edge of the screen.
    if (numerator < 0) return 0;
    const std::int64_t screen = numerator / (2 * window_extent * frame_extent);
    return static_cast<int>(std::min<std::int64_t>(screen, screen_extent - 1));
  };
  return ScreenPoint{
      map(window_x, window.window_width, window.output_width, frame.x, frame.width, kScreenWidth),
      map(window_y, window.window_height, window.output_height, frame.y, frame.height,
          kScreenHeight)};
}

WindowSize initial_window_size(int desktop_width, int desktop_height) {
  const std::int64_t width = std::max(desktop_width, 0);
  const std::int64_t height = std::max(desktop_height, 0);
  const std::int64_t multiple = whole_multiple_inside(width, height);
  if (multiple < 1) return WindowSize{kScreenWidth, kScreenHeight};
  // A desktop holding 2.5 screens along its limiting side gets a window of 2, as 2 / 2.5 is 0.8.
  // One holding 1.4 fails at 0.71 and gets nine tenths of the desktop, about 1.26 screens.
  if (fills(multiple, width, height, 3, 4))
    return WindowSize{static_cast<int>(kScreenWidth * multiple),
                      static_cast<int>(kScreenHeight * multiple)};
  const Extent frame = largest_frame_inside(width * 9 / 10, height * 9 / 10);
  return WindowSize{static_cast<int>(std::max<std::int64_t>(frame.width, kScreenWidth)),
                    static_cast<int>(std::max<std::int64_t>(frame.height, kScreenHeight))};
}

}  // namespace corvalet::platform::sdl
