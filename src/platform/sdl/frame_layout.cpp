// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/frame_layout.h"

#include <algorithm>

#include "platform/surface.h"

namespace corvalet::platform::sdl {
FrameRect fit_frame(int output_width, int output_height) {
  output_width = std::max(output_width, 1);
  output_height = std::max(output_height, 1);
  const int scale = std::min(output_width / kScreenWidth, output_height / kScreenHeight);
  int width = kScreenWidth * scale;
  int height = kScreenHeight * scale;
  if (scale < 1) {
    if (output_width * kScreenHeight <= output_height * kScreenWidth) {
      width = output_width;
      height = std::max(1, output_width * kScreenHeight / kScreenWidth);
    } else {
      height = output_height;
      width = std::max(1, output_height * kScreenWidth / kScreenHeight);
    }
  }
  return FrameRect{(output_width - width) / 2, (output_height - height) / 2, width, height};
}

ScreenPoint to_screen(const FrameRect& frame, int output_x, int output_y) {
  // A pointer over the black bars counts as the nearest edge of the screen.
  auto map = [](int offset, int extent, int screen_extent) {
    if (offset < 0 || extent <= 0) return 0;
    return std::min(offset * screen_extent / extent, screen_extent - 1);
  };
  return ScreenPoint{map(output_x - frame.x, frame.width, kScreenWidth),
                     map(output_y - frame.y, frame.height, kScreenHeight)};
}

WindowSize initial_window_size(int desktop_width, int desktop_height) {
  const int fits = std::min(desktop_width / kScreenWidth, desktop_height / kScreenHeight);
  const int scale = std::max(fits, 1);
  return WindowSize{kScreenWidth * scale, kScreenHeight * scale};
}

}  // namespace corvalet::platform::sdl
