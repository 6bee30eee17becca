// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The frame at a size that is no whole multiple: as if enlarged `prescale`
// times with square pixels and then taken to its size by linear
// interpolation, worked out in one pass. An output pixel shows the screen
// pixel under its centre, or where two screen pixels meet inside it, a blend
// of the two; pixels stay crisp and of even size. One pass costs a third of
// enlarging and interpolating in two on a software renderer.

#include <cstdint>
#include <vector>

#include "platform/sdl/frame_layout.h"

namespace corvalet::platform::sdl {

class SharpScaler {
 public:
  // Takes 640 x 480 ARGB pixels into the fit's width x height; `out_pitch`
  // is the distance between output rows in pixels.
  void scale(const FrameFit& fit, const std::uint32_t* frame_argb, std::uint32_t* out,
             int out_pitch);

  // Along one axis: output pixel i blends screen pixels `first` and `second`,
  // the second weighted weight/256.
  struct Tap {
    int first = 0;
    int second = 0;
    std::uint32_t weight = 0;
  };
  static std::vector<Tap> taps(int output_extent, int screen_extent, int prescale);

 private:
  const std::uint32_t* scaled_row(const std::uint32_t* frame_argb, int screen_row, int slot);

  FrameFit fit_{};
  // The columns' taps, each part in an array of its own.
  std::vector<int> column_first_{};
  std::vector<int> column_second_{};
  std::vector<std::uint32_t> column_weight_{};
  std::vector<Tap> rows_{};
  // The pixels of one screen row that each column blends.
  std::vector<std::uint32_t> first_pixels_{};
  std::vector<std::uint32_t> second_pixels_{};
  // Two screen rows scaled across, and which they are (-1: none yet).
  std::vector<std::uint32_t> row_pixels_[2]{};
  int row_of_slot_[2] = {-1, -1};
};

}  // namespace corvalet::platform::sdl
