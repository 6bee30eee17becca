// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where the 640 x 480 frame sits in a window of any size, and back.

namespace corvalet::platform::sdl {

struct FrameRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

// The largest whole multiple of the frame that fits, centred; black bars take
// the rest. A window smaller than one frame gets the frame shrunk to fit, so
// nothing is cut off.
FrameRect fit_frame(int output_width, int output_height);

// Screen pixel under an output pixel, clamped onto the screen.
struct ScreenPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};
ScreenPoint to_screen(const FrameRect& frame, int output_x, int output_y);

// Whole-multiple window size for a desktop area: the largest multiple of the
// frame that fits, and the frame itself where not even that fits.
struct WindowSize {
  int width = 0;
  int height = 0;
};
WindowSize initial_window_size(int desktop_width, int desktop_height);

}  // namespace corvalet::platform::sdl
