// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Maps true-colour art onto the program's 16 colours.

#include <cstdint>

#include "picture/rgba_image.h"

namespace corvalet::picture {

inline constexpr int kPaletteSize = 16;

struct Rgb8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

// Colour `index` of the program's palette at 0..255.
Rgb8 program_colour(int index);

// The nearest program colour; of two equal colours the lower index wins.
int nearest_colour(int r, int g, int b);

enum class Dither { FloydSteinberg, None };

// Transparent pixels count as black: every picture is drawn on a black screen.
IndexedImage map_to_program_colours(const RgbaImage& image, Dither dither);

}  // namespace corvalet::picture
