// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// PNG in any colour type in, indexed PNG with the program's palette out.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "picture/rgba_image.h"

namespace corvalet::picture {

// A PNG read in two steps, so that its size can be judged from its header
// before any of its pixels are decoded.
class PngReader {
 public:
  PngReader();
  ~PngReader();
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  // Reads the header. On failure puts libpng's reason in `error`.
  bool open(const std::string& path, std::string& error);
  int width() const;
  int height() const;
  // Decodes any PNG (grey, RGB, palette, with or without alpha, 8 or 16
  // bits) as 8-bit RGBA; after a successful open only.
  std::optional<RgbaImage> read_rgba(std::string& error);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Both steps at once, for a PNG whose size is known to be sound.
std::optional<RgbaImage> read_png(const std::string& path, std::string& error);

// An indexed PNG whose palette is the 16 program colours, as bytes.
std::optional<std::vector<std::uint8_t>> encode_indexed_png(const IndexedImage& image,
                                                            std::string& error);

// The same written to a file (see write_file_bytes).
bool write_indexed_png(const std::string& path, const IndexedImage& image, std::string& error);

}  // namespace corvalet::picture
