// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/surface.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/fonts.h"
#include "platform/put_image.h"

namespace corvalet::platform {
namespace {
// Draws into an array of one byte per pixel, each a colour index from 0 to 15, stored row after
// row. Drawing uses the colour, fill and font set beforehand, and coordinates are clipped here,
// before the array is indexed. Fills, pictures and texts are also reported to the text layer, so
// that its record of readable text follows the pixels; single pixels and lines are not. Each
// operation ends by bumping the generation counter that tells a backend to present the frame
// again.
constexpr bool on_screen(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}
}  // namespace

// The generation counter is not reset with the rest: it goes on counting, so a reader comparing it
// with the last value it saw still notices the change.
void Surface::init_mode() {
  pixels_.fill(0);
  text_.clear();
  palette_.reset();
  colour_ = 15;
  fill_pattern_ = FillPattern::Solid;
  fill_colour_ = 15;
  font_ = FontFace::Bitmap8x8;
  font_size_ = 1;
  graphics_mode_ = true;
  touch();
}

void Surface::cleardevice() {
  pixels_.fill(0);
  text_.clear();
  touch();
}

void Surface::setbkcolor(int colour) {
  // The background is palette entry 0: it takes the colour register that
  // `colour` shows, so setbkcolor(0) changes nothing.
  palette_.set_register(0, palette_.register_value(colour & 15));
  touch();
}

void Surface::setpalette(int index, int value) {
  palette_.set_register(index, value);
  touch();
}

void Surface::setrgbpalette(int colour_register, int r, int g, int b) {
  palette_.set_colour_register(colour_register, r, g, b);
  touch();
}

int Surface::getpixel(int x, int y) const {
  return on_screen(x, y) ? pixels_[static_cast<std::size_t>(y) * kScreenWidth + x] : 0;
}

void Surface::putpixel(int x, int y, int colour) {
  if (!on_screen(x, y)) return;
  pixels_[static_cast<std::size_t>(y) * kScreenWidth + x] = static_cast<std::uint8_t>(colour & 15);
  touch();
}

// Both ends are inclusive, and clipping comes before the count: x0 = -5, x1 = 3 writes the 4
// pixels 0 to 3. The colour is stored unmasked and the generation is left alone, so the caller
// passes an index already within 0 to 15 and calls touch() itself.
void Surface::fill_span(int y, int x0, int x1, int colour) {
  if (y < 0 || y >= kScreenHeight) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, kScreenWidth - 1);
  if (x0 > x1) return;
  std::fill_n(&pixels_[static_cast<std::size_t>(y) * kScreenWidth + x0], x1 - x0 + 1,
              static_cast<std::uint8_t>(colour));
}

void Surface::bar(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // Any pattern but Solid fills with colour 0, whatever fill colour is set.
  const int colour = fill_pattern_ == FillPattern::Solid ? fill_colour_ : 0;
  for (int y = std::max(top, 0); y <= std::min(bottom, kScreenHeight - 1); ++y)
    fill_span(y, left, right, colour);
  // The corners must be in order by now: the text layer tests left <= middle <= right and would
  // drop nothing for a reversed box.
  text_.cover({left, top, right, bottom});
  touch();
}

// Bresenham's line for all directions, both end points drawn. dy is kept negative, so one error
// term serves both axes, and a step may move x, y or both. From (0,0) to (3,1), err starts at 2
// and the pixels are (0,0), (1,0), (2,1), (3,1).
void Surface::line(int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    // Clipping is per pixel while the walk covers the whole line, so the visible part keeps the
    // same slope and position as if nothing were cut off.
    if (on_screen(x0, y0))
      pixels_[static_cast<std::size_t>(y0) * kScreenWidth + x0] =
          static_cast<std::uint8_t>(colour_);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  touch();
}

void Surface::rectangle(int left, int top, int right, int bottom) {
  line(left, top, right, top);
  line(right, top, right, bottom);
  line(right, bottom, left, bottom);
  line(left, bottom, left, top);
}

// A scanline fill with its own stack instead of recursion, so a large area cannot exhaust the call
// stack. Each seed grows into a full horizontal run, then seeds the rows above and below. Starting
// on the border colour or off the screen does nothing.
void Surface::floodfill(int x, int y, int border_colour) {
  border_colour &= 15;
  if (!on_screen(x, y) || getpixel(x, y) == border_colour) return;
  const auto fill =
      static_cast<std::uint8_t>(fill_pattern_ == FillPattern::Solid ? fill_colour_ : 0);
  // Visited marks keep the fill finite when the fill colour differs from the
  // border and already occurs inside the area.
  std::vector<bool> seen(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, false);
  // Indexes without a bounds check; the callers below test the screen edges first.
  auto open = [&](int px, int py) {
    const std::size_t i = static_cast<std::size_t>(py) * kScreenWidth + px;
    return !seen[i] && pixels_[i] != border_colour;
  };
  struct Seed {
    int x;
    int y;
  };
  std::vector<Seed> stack{{x, y}};
  while (!stack.empty()) {
    const Seed s = stack.back();
    stack.pop_back();
    // An earlier run may have filled this seed since it was pushed.
    if (!open(s.x, s.y)) continue;
    int l = s.x;
    int r = s.x;
    while (l > 0 && open(l - 1, s.y)) --l;
    while (r < kScreenWidth - 1 && open(r + 1, s.y)) ++r;
    for (int px = l; px <= r; ++px) {
      const std::size_t i = static_cast<std::size_t>(s.y) * kScreenWidth + px;
      seen[i] = true;
      pixels_[i] = fill;
    }
    for (int ny : {s.y - 1, s.y + 1}) {
      if (ny < 0 || ny >= kScreenHeight) continue;
      bool in_run = false;
      // One seed per stretch of open pixels is enough, as it spreads sideways when popped. For a
      // run 10 to 20 with only pixel 13 closed in the next row, the seeds are 10 and 14.
      for (int px = l; px <= r; ++px) {
        const bool o = open(px, ny);
        if (o && !in_run) stack.push_back({px, ny});
        in_run = o;
      }
    }
  }
  text_.flood_filled(
      [&seen](int px, int py) {
        return on_screen(px, py) && seen[static_cast<std::size_t>(py) * kScreenWidth + px];
      },
      border_colour);
  touch();
}

void Surface::outtextxy(int x, int y, std::string_view text) {
  if (font_ == FontFace::Gothic) {
    // Size 4 is the design scale; other sizes scale from it.
    const auto sc = [this](int v) { return v * font_size_ / 4; };
    // The layout is made at the origin and scaled before x and y are added, so the size does not
    // move the text's corner. Division truncates: at size 2, an offset of 21 becomes 10.
    for (const auto& s : fonts::gothic_layout(text, 0, 0))
      line(x + sc(s.x0), y + sc(s.y0), x + sc(s.x1), y + sc(s.y1));
    text_.stroked(x, y, sc(fonts::gothic_width(text)),
                  sc(fonts::kGothicCapHeight + fonts::kGothicDescent + 1), text, colour_);
    touch();
    return;
  }
  const int size = std::max(font_size_, 1);
  text_.cells(x, y, 8 * size, 8 * size, text, colour_);
  const auto& font = fonts::cp437_8x8();
  const auto colour = static_cast<std::uint8_t>(colour_);
  int cx = x;
  for (char ch : text) {
    // Through unsigned char, since codes above 127 could otherwise be negative indexes.
    const auto& glyph = font[static_cast<unsigned char>(ch)];
    for (int row = 0; row < 8; ++row) {
      const std::uint8_t bits = glyph[row];
      if (!bits) continue;
      for (int col = 0; col < 8; ++col) {
        // Bit 0x80 is the leftmost column. Clear bits are skipped, leaving the background showing;
        // a set bit becomes a square of size x size pixels.
        if (!(bits & (0x80 >> col))) continue;
        for (int dy = 0; dy < size; ++dy) {
          for (int dx = 0; dx < size; ++dx) {
            const int px = cx + col * size + dx;
            const int py = y + row * size + dy;
            if (on_screen(px, py))
              pixels_[static_cast<std::size_t>(py) * kScreenWidth + px] = colour;
          }
        }
      }
    }
    cx += 8 * size;
  }
  touch();
}

void Surface::putimage(int x, int y, std::span<const std::uint8_t> image) {
  const auto header = platform::parse_put_header(image);
  if (!header) return;
  if (x < 0 || y < 0 || x + header->width > kScreenWidth) return;
  // Zero or negative when y is past the bottom, in which case neither the copy loop nor the text
  // layer call below runs.
  const int rows = std::min(header->height, kScreenHeight - y);
  for (int py = 0; py < rows; ++py) {
    std::uint8_t* out = &pixels_[static_cast<std::size_t>(y + py) * kScreenWidth + x];
    for (int px = 0; px < header->width; ++px)
      out[px] = static_cast<std::uint8_t>(platform::put_pixel(image, *header, px, py));
  }
  if (rows > 0 && header->width > 0) text_.cover({x, y, x + header->width - 1, y + rows - 1});
  touch();
}

void Surface::draw_console_cell(int column0, int row0, std::uint8_t character, int colour) {
  const auto& glyph = fonts::cp437_8x16()[character];
  const int x = column0 * 8;
  const int y = row0 * 16;
  // A cell must fit whole, columns 0 to 79 and rows 0 to 29. Tested before the text layer is told,
  // so a rejected cell leaves the recorded text as it was.
  if (x < 0 || y < 0 || x + 8 > kScreenWidth || y + 16 > kScreenHeight) return;
  text_.console_cell(x, y, 8, 16, character, colour);
  for (int row = 0; row < 16; ++row) {
    std::uint8_t* out = &pixels_[static_cast<std::size_t>(y + row) * kScreenWidth + x];
    for (int col = 0; col < 8; ++col)
      out[col] = (glyph[row] & (0x80 >> col)) ? static_cast<std::uint8_t>(colour & 15) : 0;
  }
  touch();
}

}  // namespace corvalet::platform
