// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/colour_map.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "platform/palette.h"

namespace corvalet::picture {

// Turns an RGBA picture into indices of the program's 16 colours. map_to_program_colours flattens
// the picture into a buffer of floats, then visits each pixel once and has nearest_colour pick its
// palette entry. When dithering, it adds what that choice got wrong to neighbours still to be
// visited, so the buffer is both the input and the carrier of error, and its values may leave
// 0..255. The search and the error both take their palette values from program_colour, so they
// agree on what an index looks like.
Rgb8 program_colour(int index) {
  const platform::Rgb c = platform::kProgramColours[static_cast<std::size_t>(index & 15)];
  return Rgb8{platform::scale_level(c.r), platform::scale_level(c.g), platform::scale_level(c.b)};
}

int nearest_colour(int r, int g, int b) {
  int best = 0;
  long best_distance = std::numeric_limits<long>::max();
  for (int i = 0; i < kPaletteSize; ++i) {
    const Rgb8 c = program_colour(i);
    // The palette bytes widen to int before the subtraction, so a difference may be negative. For
    // inputs in 0..255 the weighted sum below is at most 9 * 255 * 255 = 585225, which fits a
    // long.
    const long dr = r - c.r;
    const long dg = g - c.g;
    const long db = b - c.b;
    // Green weighs most and blue least, roughly as the eye sees brightness.
    const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    // Strictly less, so that a later colour at the same distance does not displace a lower index.
    if (distance < best_distance) {
      best_distance = distance;
      best = i;
    }
  }
  return best;
}

namespace {

struct Colour {
  float r = 0;
  float g = 0;
  float b = 0;
};

std::vector<Colour> composite_on_black(const RgbaImage& image) {
  std::vector<Colour> out(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.pixel(x, y);
      // Over black, blending is just scaling by alpha: red 200 at alpha 128 becomes about 100.4.
      // The fraction is kept for the dithering.
      const float a = p[3] / 255.0f;
      out[static_cast<std::size_t>(y) * image.width + x] = {p[0] * a, p[1] * a, p[2] * a};
    }
  }
  return out;
}

int to_level(float v) {
  // The cast truncates, so the added half rounds to nearest: 127.6 gives 127 + 1 = 128. Clamping
  // comes first, so 255 becomes 255.5 and then 255, not 256.
  return static_cast<int>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

}  // namespace

IndexedImage map_to_program_colours(const RgbaImage& image, Dither dither) {
  IndexedImage out{image.width, image.height, {}};
  out.indices.resize(static_cast<std::size_t>(image.width) * image.height);
  std::vector<Colour> work = composite_on_black(image);
  const int w = image.width;
  const int h = image.height;
  for (int y = 0; y < h; ++y) {
    // Serpentine order keeps the error from piling up in diagonal streaks.
    const bool leftwards = (y % 2) == 1;
    const int step = leftwards ? -1 : 1;
    for (int i = 0; i < w; ++i) {
      const int x = leftwards ? w - 1 - i : i;
      Colour& here = work[static_cast<std::size_t>(y) * w + x];
      const int index = nearest_colour(to_level(here.r), to_level(here.g), to_level(here.b));
      out.indices[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(index);
      if (dither == Dither::None) continue;
      const Rgb8 chosen = program_colour(index);
      // The error is taken from the clamped value so that out-of-range carry
      // cannot build up over a run of saturated pixels.
      const Colour error{std::clamp(here.r, 0.0f, 255.0f) - chosen.r,
                         std::clamp(here.g, 0.0f, 255.0f) - chosen.g,
                         std::clamp(here.b, 0.0f, 255.0f) - chosen.b};
      auto spread = [&](int dx, int dy, float weight) {
        // On a leftward row step is -1, which mirrors the offsets: spread(1, 0) then reaches x -
        // 1, the next pixel to be visited. Error thus lands only on pixels not yet mapped.
        const int nx = x + dx * step;
        const int ny = y + dy;
        // Error that would fall past a side or below the last row is dropped. ny needs no lower
        // check, as dy is 0 or 1.
        if (nx < 0 || nx >= w || ny >= h) return;
        Colour& c = work[static_cast<std::size_t>(ny) * w + nx];
        c.r += error.r * weight;
        c.g += error.g * weight;
        c.b += error.b * weight;
      };
      // The four weights add up to 16/16, so away from the edges the whole error is passed on: an
      // error of 32 is split into 14, 6, 10 and 2.
      spread(1, 0, 7.0f / 16);
      spread(-1, 1, 3.0f / 16);
      spread(0, 1, 5.0f / 16);
      spread(1, 1, 1.0f / 16);
    }
  }
  return out;
}

}  // namespace corvalet::picture
