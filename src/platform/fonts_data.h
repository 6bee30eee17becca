// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Tables written at build time by tools/fontgen.cpp.

#include <array>
#include <cstdint>
#include <vector>

namespace corvalet::platform::fonts::data {

struct StrokePoint {
  int x = 0;  // font units, origin at the glyph's centre line and the Hershey origin
  int y = 0;  // -12 is the top of a capital, 9 the base line, 16 the descender
  int pen_up = 0;
};
struct StrokedGlyph {
  int left = 0;
  int right = 0;
  std::vector<StrokePoint> points;
};

extern const std::array<std::array<std::uint8_t, 8>, 256> kFont8x8;
extern const std::array<std::array<std::uint8_t, 16>, 256> kFont8x16;
extern const std::array<StrokedGlyph, 95> kGothic;  // characters 32..126

}  // namespace corvalet::platform::fonts::data
