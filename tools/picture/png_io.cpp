// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/png_io.h"

#include <png.h>

#include <array>

#include "picture/colour_map.h"

namespace corvalet::picture {

namespace {

// png_image owns libpng's state until png_image_free; this makes sure it runs.
class PngImage {
 public:
  PngImage() {
    image_.version = PNG_IMAGE_VERSION;
    image_.opaque = nullptr;
  }
  ~PngImage() { png_image_free(&image_); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;

  png_image* get() { return &image_; }
  std::string message() const { return image_.message; }

 private:
  png_image image_{};
};

}  // namespace

std::optional<RgbaImage> read_png(const std::string& path, std::string& error) {
  PngImage png;
  if (!png_image_begin_read_from_file(png.get(), path.c_str())) {
    error = png.message();
    return std::nullopt;
  }
  png.get()->format = PNG_FORMAT_RGBA;
  RgbaImage out{static_cast<int>(png.get()->width), static_cast<int>(png.get()->height), {}};
  out.rgba.resize(PNG_IMAGE_SIZE(*png.get()));
  if (!png_image_finish_read(png.get(), nullptr, out.rgba.data(), 0, nullptr)) {
    error = png.message();
    return std::nullopt;
  }
  return out;
}

bool write_indexed_png(const std::string& path, const IndexedImage& image, std::string& error) {
  PngImage png;
  png.get()->width = static_cast<png_uint_32>(image.width);
  png.get()->height = static_cast<png_uint_32>(image.height);
  png.get()->format = PNG_FORMAT_RGB_COLORMAP;
  png.get()->colormap_entries = kPaletteSize;
  std::array<std::uint8_t, kPaletteSize * 3> colormap{};
  for (int i = 0; i < kPaletteSize; ++i) {
    const Rgb8 c = program_colour(i);
    colormap[i * 3] = c.r;
    colormap[i * 3 + 1] = c.g;
    colormap[i * 3 + 2] = c.b;
  }
  if (!png_image_write_to_file(png.get(), path.c_str(), 0, image.indices.data(), image.width,
                               colormap.data())) {
    error = png.message();
    return false;
  }
  return true;
}

}  // namespace corvalet::picture
