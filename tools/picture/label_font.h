// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A small 5x7 capital font for labelling contact sheets; the tools stay free of
// the program's own font build.

#include <string_view>

#include "picture/rgba_image.h"

namespace corvalet::picture {

inline constexpr int kLabelGlyphWidth = 5;
inline constexpr int kLabelGlyphHeight = 7;
inline constexpr int kLabelAdvance = 6;

// Draws `text` (letters in either case, digits, '.', '-', '_'; anything else
// is a blank) with its top-left corner at (x, y), clipped to the image, scaled
// by `scale`, in colour index `colour`.
void draw_label(IndexedImage& image, int x, int y, std::string_view text, int colour, int scale);

int label_width(std::string_view text, int scale);

}  // namespace corvalet::picture
