// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/headless/png_snapshot.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/surface.h"

namespace corvalet::platform::headless {

// Saves the surface through libpng as an 8-bit palette image, one byte a pixel: header and palette
// first, then the rows from the top down. It returns false if the file cannot be opened, libpng
// fails or the last flush does.
bool write_snapshot(const std::string& path, const Surface& surface) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                       &std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this setjmp, so a failure in a later png_ call ends
  // in this branch too.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color plte[kColours];
  const auto colours = surface.palette().argb8888();
  for (int i = 0; i < kColours; ++i) {
    // The casts keep the low byte: 0xFF8040 gives red 0xFF, green 0x80, blue 0x40.
    plte[i].red = static_cast<png_byte>(colours[i] >> 16);
    plte[i].green = static_cast<png_byte>(colours[i] >> 8);
    plte[i].blue = static_cast<png_byte>(colours[i]);
  }
  png_set_PLTE(png, info, plte, kColours);
  png_write_info(png, info);
  const auto& pixels = surface.pixels();
  for (int y = 0; y < kScreenHeight; ++y)
    png_write_row(png, const_cast<png_bytep>(&pixels[static_cast<std::size_t>(y) * kScreenWidth]));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may meet a full disk only now, so the flush decides the result.
  return std::fflush(file.get()) == 0;
}

}  // namespace corvalet::platform::headless
