// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/put_image.h"

namespace corvalet::platform {

// Converts between the planar picture format and one colour index per pixel. Both readers rest on
// the header check here: decode_put calls it first, and put_pixel then indexes the block with no
// bounds check of its own. Bytes past the last row are accepted and ignored.
std::optional<PutHeader> parse_put_header(std::span<const std::uint8_t> block) {
  if (block.size() < 4) return std::nullopt;
  PutHeader h;
  h.width = (block[0] | (block[1] << 8)) + 1;
  h.height = (block[2] | (block[3] << 8)) + 1;
  h.plane_bytes = (h.width - 1) / 8 + 1;
  if (block.size() - 4 < h.data_bytes()) return std::nullopt;
  return h;
}

std::vector<std::uint8_t> encode_put(int width, int height, std::span<const std::uint8_t> indices) {
  // Each side is stored less one in 16 bits, so 65536 is the largest that fits. Refused input
  // gives an empty vector.
  if (width < 1 || height < 1 || width > 65536 || height > 65536 ||
      indices.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return {};
  }
  const int b = (width - 1) / 8 + 1;
  std::vector<std::uint8_t> out(put_file_bytes(width, height), 0);
  out[0] = static_cast<std::uint8_t>((width - 1) & 0xFF);
  out[1] = static_cast<std::uint8_t>((width - 1) >> 8);
  out[2] = static_cast<std::uint8_t>((height - 1) & 0xFF);
  out[3] = static_cast<std::uint8_t>((height - 1) >> 8);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = 4 + static_cast<std::size_t>(y) * 4 * b;
    for (int x = 0; x < width; ++x) {
      const int c = indices[static_cast<std::size_t>(y) * width + x] & 15;
      for (int plane = 0; plane < 4; ++plane) {
        // Plane 0 in this loop holds the colour's top bit: colour 10 (binary 1010) at x = 10 sets
        // 0x20 in the second byte of the first and third planes.
        if ((c >> (3 - plane)) & 1) {
          out[row + static_cast<std::size_t>(plane) * b + (x >> 3)] |=
              static_cast<std::uint8_t>(0x80 >> (x & 7));
        }
      }
    }
  }
  return out;
}

std::optional<DecodedPicture> decode_put(std::span<const std::uint8_t> block) {
  const auto h = parse_put_header(block);
  if (!h) return std::nullopt;
  DecodedPicture d{h->width, h->height, {}};
  d.indices.resize(static_cast<std::size_t>(h->width) * h->height);
  for (int y = 0; y < h->height; ++y)
    for (int x = 0; x < h->width; ++x)
      d.indices[static_cast<std::size_t>(y) * h->width + x] =
          static_cast<std::uint8_t>(put_pixel(block, *h, x, y));
  return d;
}

}  // namespace corvalet::platform
