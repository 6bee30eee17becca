// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/png_io.h"

#include <png.h>

#include <array>

#include "picture/colour_map.h"
#include "picture/file_bytes.h"

namespace corvalet::picture {

namespace {

// png_image owns libpng's state until png_image_free; this makes sure it runs.
class PngImage {
 public:
  PngImage() {
    // libpng checks the version field before it does any work, and wants opaque null at the start
    // of a read; png_image_free does nothing while opaque is still null.
    image_.version = PNG_IMAGE_VERSION;
    image_.opaque = nullptr;
  }
  ~PngImage() { png_image_free(&image_); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;

  png_image* get() { return &image_; }
  const png_image* get() const { return &image_; }
  std::string message() const { return image_.message; }

 private:
  png_image image_{};
};

}  // namespace

// Defined here so that the header needs no png.h. `open` is true only between a successful header
// read and the attempt to decode the pixels.
struct PngReader::State {
  PngImage png;
  bool open = false;
};

PngReader::PngReader() : state_(std::make_unique<State>()) {}
// Must stand after State is complete, since unique_ptr needs the full type to delete it.
PngReader::~PngReader() = default;

bool PngReader::open(const std::string& path, std::string& error) {
  // On success libpng has filled in the width and height and keeps the file ready for read_rgba;
  // `error` is left alone.
  state_->open = png_image_begin_read_from_file(state_->png.get(), path.c_str()) != 0;
  if (!state_->open) error = state_->png.message();
  return state_->open;
}

int PngReader::width() const {
  return static_cast<int>(state_->png.get()->width);
}
int PngReader::height() const {
  return static_cast<int>(state_->png.get()->height);
}

std::optional<RgbaImage> PngReader::read_rgba(std::string& error) {
  if (!state_->open) {
    error = "no PNG is open";
    return std::nullopt;
  }
  // Cleared before the decoding, so a second call is refused even when the first one failed.
  state_->open = false;  // libpng reads a picture once
  png_image* png = state_->png.get();
  // The format has to be set before PNG_IMAGE_SIZE, which works from it: RGBA takes 4 bytes a
  // pixel, so a 10 x 10 picture needs 400.
  png->format = PNG_FORMAT_RGBA;
  RgbaImage out{width(), height(), {}};
  out.rgba.resize(PNG_IMAGE_SIZE(*png));
  // A row stride of 0 means rows packed without gaps, as RgbaImage::pixel expects. No background
  // is needed because alpha is kept.
  if (!png_image_finish_read(png, nullptr, out.rgba.data(), 0, nullptr)) {
    error = state_->png.message();
    return std::nullopt;
  }
  return out;
}

std::optional<RgbaImage> read_png(const std::string& path, std::string& error) {
  PngReader reader;
  if (!reader.open(path, error)) return std::nullopt;
  return reader.read_rgba(error);
}

std::optional<std::vector<std::uint8_t>> encode_indexed_png(const IndexedImage& image,
                                                            std::string& error) {
  PngImage png;
  png.get()->width = static_cast<png_uint_32>(image.width);
  png.get()->height = static_cast<png_uint_32>(image.height);
  // With a colour-map format each pixel is one byte, an index, and each map entry is three bytes,
  // which is why the map below has 16 * 3 = 48.
  png.get()->format = PNG_FORMAT_RGB_COLORMAP;
  png.get()->colormap_entries = kPaletteSize;
  std::array<std::uint8_t, kPaletteSize * 3> colormap{};
  for (int i = 0; i < kPaletteSize; ++i) {
    // Entries go in palette order, so an index means the same colour in the PNG as in the image.
    const Rgb8 c = program_colour(i);
    colormap[i * 3] = c.r;
    colormap[i * 3 + 1] = c.g;
    colormap[i * 3 + 2] = c.b;
  }
  // The first call only measures; the second writes into room of that size.
  png_alloc_size_t size = 0;
  // The stride is image.width because an indexed pixel has one component and the rows are packed.
  if (!png_image_write_to_memory(png.get(), nullptr, &size, 0, image.indices.data(), image.width,
                                 colormap.data())) {
    error = png.message();
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(png.get(), bytes.data(), &size, 0, image.indices.data(),
                                 image.width, colormap.data())) {
    error = png.message();
    return std::nullopt;
  }
  // The second call sets size to the bytes it wrote, so the vector ends exactly where the PNG
  // does.
  bytes.resize(size);
  return bytes;
}

bool write_indexed_png(const std::string& path, const IndexedImage& image, std::string& error) {
  const auto bytes = encode_indexed_png(image, error);
  // The file is touched only once encoding has succeeded; `error` comes from whichever step
  // failed.
  return bytes && write_file_bytes(path, *bytes, error);
}

}  // namespace corvalet::picture
