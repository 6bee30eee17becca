// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/stray_pixels.h"

namespace corvalet::picture {

// Compares each pixel with its neighbours and returns the strays beside the total, so that the
// counts of several pictures can be added up; a size that is not positive, or too few indices for
// it, gives zero for both.
StrayCount count_stray_pixels(int width, int height, std::span<const std::uint8_t> indices) {
  StrayCount count;
  if (width <= 0 || height <= 0 ||
      indices.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return count;
  const auto at = [&](int x, int y) {
    return indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)];
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t colour = at(x, y);
      // Stays true until a neighbour matches, which ends both loops. The single pixel of a 1 x 1
      // picture has no neighbours and so counts as stray.
      bool alone = true;
      for (int dy = -1; dy <= 1 && alone; ++dy) {
        for (int dx = -1; dx <= 1 && alone; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          alone = at(nx, ny) != colour;
        }
      }
      count.stray += alone ? 1 : 0;
      ++count.pixels;
    }
  }
  return count;
}

}  // namespace corvalet::picture
