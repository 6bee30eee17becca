// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// An 8-bit RGBA picture as the PNG reader hands it over, row-major, top row first.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvalet::picture {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // 4 bytes a pixel

  const std::uint8_t* pixel(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }
};

// Colour indices 0..15, row-major, as the picture format stores them.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;
};

}  // namespace corvalet::picture
