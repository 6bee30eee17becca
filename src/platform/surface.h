// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The 640 x 480, 16-colour graphics surface and the drawing operations the
// program relies on. Coordinates are pixels, origin top-left; rectangles are
// inclusive; the clip window is the whole screen.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/palette.h"
#include "platform/text_layer.h"

namespace corvalet::platform {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

enum class FontFace { Bitmap8x8 = 0, Gothic = 4 };
enum class FillPattern { Empty = 0, Solid = 1 };

class Surface {
 public:
  Surface() { pixels_.fill(0); }

  // registerdriver / registerfont: the display driver and the Gothic font are
  // linked into the program, so registering them cannot fail; the results keep
  // the shape the start-up tests (below 0: unusable).
  int registerdriver() { return 0; }
  int registerfont(FontFace face) { return static_cast<int>(face); }
  // initgraph: the 16-colour mode, cleared, default palette and settings.
  void init_mode();
  // restorecrtmode: back to the text mode; the frame is no longer shown.
  void restore_text_mode() { graphics_mode_ = false; }
  bool in_graphics_mode() const { return graphics_mode_; }

  void cleardevice();
  void setcolor(int colour) { colour_ = colour & 15; }
  int getcolor() const { return colour_; }
  void setbkcolor(int colour);
  void setfillstyle(FillPattern pattern, int colour) {
    fill_pattern_ = pattern;
    fill_colour_ = colour & 15;
  }
  FillPattern fill_pattern() const { return fill_pattern_; }
  int fill_colour() const { return fill_colour_; }
  void settextstyle(FontFace face, int size) {
    font_ = face;
    font_size_ = size;
  }
  FontFace font() const { return font_; }
  // The program only ever places text by its top-left corner (left, top), the
  // placement the mode starts with, so there is nothing to keep.
  void settextjustify(int /*horizontal*/, int /*vertical*/) {}
  void setpalette(int index, int value);
  void setrgbpalette(int colour_register, int r, int g, int b);

  void bar(int left, int top, int right, int bottom);
  void rectangle(int left, int top, int right, int bottom);
  void line(int x0, int y0, int x1, int y1);
  void floodfill(int x, int y, int border_colour);
  void outtextxy(int x, int y, std::string_view text);
  // Copy mode. Not drawn at all if it would pass the right edge; rows past the
  // bottom are dropped. A block too short for its header draws nothing.
  void putimage(int x, int y, std::span<const std::uint8_t> image);

  // Console-service helpers: a whole 8 x 16 cell, glyph in `colour`, rest 0.
  void draw_console_cell(int column0, int row0, std::uint8_t character, int colour);

  int getpixel(int x, int y) const;
  void putpixel(int x, int y, int colour);

  const std::array<std::uint8_t, kScreenWidth * kScreenHeight>& pixels() const { return pixels_; }
  const Palette& palette() const { return palette_; }
  // Bumped by every change to the pixels or the palette, so a backend presents
  // only frames that changed.
  std::uint64_t generation() const { return generation_; }
  // What the drawn texts say, where they still show.
  const TextLayer& text() const { return text_; }

 private:
  void touch() { ++generation_; }
  void fill_span(int y, int x0, int x1, int colour);

  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels_{};
  Palette palette_{};
  TextLayer text_{};
  int colour_ = 15;
  int fill_colour_ = 15;
  FillPattern fill_pattern_ = FillPattern::Solid;
  FontFace font_ = FontFace::Bitmap8x8;
  int font_size_ = 1;
  bool graphics_mode_ = false;
  std::uint64_t generation_ = 0;
};

}  // namespace corvalet::platform
