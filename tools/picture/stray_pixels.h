// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// How clean a picture's pixels are: a stray pixel has no pixel of its own
// colour among the eight around it. Dithered skies make a few; anti-aliased
// edges run through the dithering make many (speckle, dotted outlines).

#include <cstddef>
#include <cstdint>
#include <span>

namespace corvalet::picture {

struct StrayCount {
  std::size_t stray = 0;
  std::size_t pixels = 0;

  double share() const { return pixels ? static_cast<double>(stray) / pixels : 0.0; }
  StrayCount& operator+=(const StrayCount& other) {
    stray += other.stray;
    pixels += other.pixels;
    return *this;
  }
};

// `indices` holds width x height colour indices, row by row. Neighbours past
// the picture's edge do not count, so a corner pixel has three.
StrayCount count_stray_pixels(int width, int height, std::span<const std::uint8_t> indices);

}  // namespace corvalet::picture
