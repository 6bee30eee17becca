// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The planar bitmap format that pictures are stored in and that putimage draws.
//
// Offset 0: width - 1 (uint16 LE); offset 2: height - 1 (uint16 LE); then for
// every row, top first, planes 3, 2, 1, 0 of B = (width - 1) / 8 + 1 bytes each,
// most significant bit leftmost. Colour = 8*p3 + 4*p2 + 2*p1 + p0.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace corvalet::platform {

inline constexpr std::size_t kMaxPictureFileBytes = 65519;

// The length of the file that holds a width x height picture (both at least 1).
inline std::size_t put_file_bytes(int width, int height) {
  return 4 + static_cast<std::size_t>(height) * 4u * static_cast<std::size_t>((width - 1) / 8 + 1);
}

struct PutHeader {
  int width = 0;
  int height = 0;
  int plane_bytes = 0;  // B
  std::size_t data_bytes() const {
    return static_cast<std::size_t>(height) * 4u * static_cast<std::size_t>(plane_bytes);
  }
};

// The header of an image block, or nothing when the block is too short to hold
// the rows its header asks for.
std::optional<PutHeader> parse_put_header(std::span<const std::uint8_t> block);

// Colour index (0..15) of pixel (px, py); the header must come from the block.
inline int put_pixel(std::span<const std::uint8_t> block, const PutHeader& h, int px, int py) {
  const std::size_t row =
      4 + static_cast<std::size_t>(py) * 4u * static_cast<std::size_t>(h.plane_bytes);
  const std::size_t byte = static_cast<std::size_t>(px >> 3);
  const int shift = 7 - (px & 7);
  int colour = 0;
  for (int plane = 0; plane < 4; ++plane) {  // stored plane 3 first
    const int bit =
        (block[row + static_cast<std::size_t>(plane) * h.plane_bytes + byte] >> shift) & 1;
    colour |= bit << (3 - plane);
  }
  return colour;
}

// Packs width x height colour indices (row-major, values 0..15) into the format.
std::vector<std::uint8_t> encode_put(int width, int height, std::span<const std::uint8_t> indices);

// Unpacks a whole image into row-major colour indices; nothing for a bad block.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;
};
std::optional<DecodedPicture> decode_put(std::span<const std::uint8_t> block);

}  // namespace corvalet::platform
