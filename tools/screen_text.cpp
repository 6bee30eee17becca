// SPDX-License-Identifier: GPL-2.0-or-later
// screen_text: reads the graphics text the program drew off a snapshot, so
// that a test can check what a screen says without knowing its pixels.
//
//   screen_text snapshot.png X COLUMNS Y [Y...]
//
// Prints one line for each Y: the COLUMNS 8 x 8 cells from (X, Y) to the right
// as the characters they hold, trailing blanks dropped. A cell counts as a
// character when its lit pixels (anything not black) are exactly that
// character's glyph; a cell that is no printable character prints as '?'.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "picture/png_io.h"
#include "platform/fonts.h"

namespace {

using corvalet::picture::RgbaImage;

bool lit(const RgbaImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return false;
  const std::uint8_t* p = image.pixel(x, y);
  return p[0] || p[1] || p[2];
}

bool cell_holds(const RgbaImage& image, int x0, int y0, char ch) {
  const auto& glyph = corvalet::platform::fonts::cp437_8x8()[static_cast<unsigned char>(ch)];
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col)
      if (lit(image, x0 + col, y0 + row) != bool(glyph[row] & (0x80 >> col))) return false;
  return true;
}

std::string line_at(const RgbaImage& image, int x, int y, int columns) {
  std::string text;
  for (int i = 0; i < columns; ++i) {
    char found = '?';
    for (char ch = ' '; ch <= '~'; ++ch) {
      if (cell_holds(image, x + 8 * i, y, ch)) {
        found = ch;
        break;
      }
    }
    text += found;
  }
  return text.erase(text.find_last_not_of(' ') + 1);
}

bool parse_int(const char* text, int& value) {
  char* end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  if (end == text || *end || parsed < 0 || parsed > 10000) return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int x = 0;
  int columns = 0;
  if (argc < 5 || !parse_int(argv[2], x) || !parse_int(argv[3], columns)) {
    std::fprintf(stderr, "usage: screen_text snapshot.png X COLUMNS Y [Y...]\n");
    return 2;
  }
  std::string error;
  const auto image = corvalet::picture::read_png(argv[1], error);
  if (!image) {
    std::fprintf(stderr, "screen_text: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  for (int i = 4; i < argc; ++i) {
    int y = 0;
    if (!parse_int(argv[i], y)) {
      std::fprintf(stderr, "screen_text: '%s' is no row\n", argv[i]);
      return 2;
    }
    std::printf("%s\n", line_at(*image, x, y, columns).c_str());
  }
  return 0;
}
