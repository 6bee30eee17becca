// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The indexed frame as 32-bit pixels for a window system's texture.

#include <cstdint>

#include "platform/surface.h"

namespace corvalet::platform {

// Writes 640 * 480 pixels, 0xAARRGGBB, rows `pitch_pixels` apart.
inline void expand_frame(const Surface& surface, std::uint32_t* out, int pitch_pixels) {
  const auto colours = surface.palette().argb8888();
  const auto& px = surface.pixels();
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint8_t* row = &px[static_cast<std::size_t>(y) * kScreenWidth];
    std::uint32_t* dst = out + static_cast<std::size_t>(y) * pitch_pixels;
    for (int x = 0; x < kScreenWidth; ++x) dst[x] = colours[row[x] & 15];
  }
}

}  // namespace corvalet::platform
