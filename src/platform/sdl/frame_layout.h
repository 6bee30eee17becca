// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where the 640 x 480 frame sits in a window of any size, and back.

namespace corvalet::platform::sdl {

// How the frame is enlarged (CORVALET_SCALE).
enum class FrameScale {
  // A whole multiple where one fills at least nine tenths of the window's
  // limiting side, else the largest frame that fits, sharp.
  Auto,
  // Always a whole multiple, black bars taking the rest.
  Whole,
  // Always the largest frame that fits, sharp.
  Sharp,
};

// The frame's place in the output, in output pixels. It is drawn by first
// enlarging it `prescale` times, every screen pixel a square block, and then,
// where that is not already the frame's size, taking it smoothly to its size:
// pixels stay crisp and even, and only their edges are blended.
struct FrameFit {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int prescale = 1;
  // A whole multiple of the frame: drawn with square pixels alone.
  bool whole() const;
  friend bool operator==(const FrameFit&, const FrameFit&) = default;
};

// Centred in an output of the size given. An output smaller than one frame
// gets the frame shrunk to fit, so nothing is cut off.
FrameFit fit_frame(int output_width, int output_height, FrameScale scale);

// The window's size in points, in which the pointer moves, and its output
// in pixels; they differ on a high-density display.
struct WindowGeometry {
  int window_width = 0;
  int window_height = 0;
  int output_width = 0;
  int output_height = 0;
};

// Screen pixel under the pointer at a window point: the one that shows at the
// point's centre, clamped onto the screen.
struct ScreenPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};
ScreenPoint to_screen(const FrameFit& frame, const WindowGeometry& window, int window_x,
                      int window_y);

// The window's first size for a desktop area: a whole multiple of the frame
// while the largest that fits fills three quarters of the area's limiting
// side, else the largest frame that fits in nine tenths of the area, which
// leaves room for the title bar. The frame itself where not even that fits.
struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};
WindowSize initial_window_size(int desktop_width, int desktop_height);

}  // namespace corvalet::platform::sdl
