// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Glyph data built into the program: code page 437 bitmap fonts (8x8 for
// graphics text, 8x16 for console text) and the stroked Gothic font.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace corvalet::platform::fonts {

// Row bytes, top row first, most significant bit = leftmost pixel.
using Glyph8x8 = std::array<std::uint8_t, 8>;
using Glyph8x16 = std::array<std::uint8_t, 16>;

const std::array<Glyph8x8, 256>& cp437_8x8();
const std::array<Glyph8x16, 256>& cp437_8x16();

// Gothic stroked font at its design scale (size 4): capitals reach 21 pixels
// above the base line, descenders 7 below.
inline constexpr int kGothicCapHeight = 21;
inline constexpr int kGothicDescent = 7;

struct Segment {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
};

// The stroke segments of `text` placed with its top-left corner at (x, y): the
// tops of capitals on row y, the base line on row y + kGothicCapHeight. Each
// segment is drawn as a one-pixel line. Characters outside 32..126 advance like
// a space and draw nothing.
std::vector<Segment> gothic_layout(std::string_view text, int x, int y);

// Horizontal advance of `text` in pixels.
int gothic_width(std::string_view text);

}  // namespace corvalet::platform::fonts
