// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/fonts.h"

#include "platform/fonts_data.h"

namespace corvalet::platform::fonts {
namespace {
constexpr int kGothicTop = -12;  // font units of a capital's top
// The Hershey design runs wider than the stroked font the screens were laid
// out for: narrowed by an eighth, the longest titles and card subtitles end
// inside the text area. Heights stay at the design scale.
constexpr int kNarrowNum = 7;
constexpr int kNarrowDen = 8;
constexpr int narrow(int units) {
  return (units * kNarrowNum + (units >= 0 ? kNarrowDen / 2 : -kNarrowDen / 2)) / kNarrowDen;
}
const data::StrokedGlyph& gothic_glyph(unsigned char c) {
  return data::kGothic[(c >= 32 && c <= 126) ? c - 32 : 0];
}
}  // namespace

const std::array<Glyph8x8, 256>& cp437_8x8() {
  return data::kFont8x8;
}
const std::array<Glyph8x16, 256>& cp437_8x16() {
  return data::kFont8x16;
}

std::vector<Segment> gothic_layout(std::string_view text, int x, int y) {
  std::vector<Segment> out;
  int pen_units = 0;  // the pen in font units, so rounding does not add up along a line
  for (char ch : text) {
    const auto& g = gothic_glyph(static_cast<unsigned char>(ch));
    auto px = [&](int gx) { return x + narrow(pen_units + gx - g.left); };
    for (std::size_t i = 1; i < g.points.size(); ++i) {
      const auto& a = g.points[i - 1];
      const auto& b = g.points[i];
      if (b.pen_up) continue;
      out.push_back({px(a.x), y + a.y - kGothicTop, px(b.x), y + b.y - kGothicTop});
    }
    // A lone point (pen down with no segment after it) still shows as a dot.
    for (std::size_t i = 0; i < g.points.size(); ++i) {
      const bool starts = g.points[i].pen_up || i == 0;
      const bool alone = starts && (i + 1 == g.points.size() || g.points[i + 1].pen_up);
      if (alone) {
        const int dot_x = px(g.points[i].x);
        const int dot_y = y + g.points[i].y - kGothicTop;
        out.push_back({dot_x, dot_y, dot_x, dot_y});
      }
    }
    pen_units += g.right - g.left;
  }
  return out;
}

int gothic_width(std::string_view text) {
  int units = 0;
  for (char ch : text) {
    const auto& g = gothic_glyph(static_cast<unsigned char>(ch));
    units += g.right - g.left;
  }
  return narrow(units);
}

}  // namespace corvalet::platform::fonts
