// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/palette.h"

namespace corvalet::platform {

// Looks up each of the 16 colours through its palette register and packs it as opaque 0xAARRGGBB,
// so a level of 42 becomes 170.
std::array<std::uint32_t, kColours> Palette::argb8888() const {
  std::array<std::uint32_t, kColours> out{};
  for (int i = 0; i < kColours; ++i) {
    const Rgb c = colour(i);
    out[i] = 0xFF000000u | (std::uint32_t{scale_level(c.r)} << 16) |
             (std::uint32_t{scale_level(c.g)} << 8) | std::uint32_t{scale_level(c.b)};
  }
  return out;
}

}  // namespace corvalet::platform
