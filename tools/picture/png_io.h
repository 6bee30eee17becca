// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// PNG in any colour type in, indexed PNG with the program's palette out.

#include <optional>
#include <string>

#include "picture/rgba_image.h"

namespace corvalet::picture {

// Reads any PNG (grey, RGB, palette, with or without alpha, 8 or 16 bits) as
// 8-bit RGBA. On failure returns nothing and puts libpng's reason in `error`.
std::optional<RgbaImage> read_png(const std::string& path, std::string& error);

// Writes an indexed PNG whose palette is the 16 program colours.
bool write_indexed_png(const std::string& path, const IndexedImage& image, std::string& error);

}  // namespace corvalet::picture
