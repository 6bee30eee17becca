// SPDX-License-Identifier: GPL-2.0-or-later
#include "riff.h"

#include <limits>

namespace sf2cut {

// Walks the list by offset, and the bounds checks in tag() and le() refuse a header of fewer than
// 8 bytes. Each body is named after its parent, as in "x.sf2/LIST", so nested errors show the
// path.
std::vector<Chunk> read_chunks(const Bytes& list) {
  std::vector<Chunk> chunks;
  std::size_t at = 0;
  while (at < list.size()) {
    const std::string id = list.tag(at);
    const std::uint32_t size = list.le(at + 4, 4);
    const std::string what = list.what() + "/" + id;
    // The reads above have proved that 8 bytes follow `at`, so this subtraction cannot wrap.
    if (list.size() - at - 8 < size) {
      throw FormatError(what + " says it holds " + std::to_string(size) + " bytes; only " +
                        std::to_string(list.size() - at - 8) + " follow in " + list.what());
    }
    chunks.push_back({id, list.slice(at + 8, size, what)});
    at += 8 + size;
    // The pad byte of an odd-sized chunk may be missing at the very end.
    if (size % 2 != 0 && at < list.size()) ++at;
  }
  return chunks;
}

Bytes list_body(const Chunk& chunk, std::string_view type) {
  if (chunk.body.size() < 4 || chunk.body.tag(0) != type) {
    throw FormatError(chunk.body.what() + " is not a list of type " + std::string(type));
  }
  return chunk.body.slice(4, chunk.body.size() - 4, chunk.body.what() + " " + std::string(type));
}

// The size goes out as 0 for end() to fill in; the returned offset is that of the id, 4 bytes
// before the size.
std::size_t RiffWriter::begin(std::string_view id, std::string_view list_type) {
  const std::size_t start = out_.size();
  tag(id);
  u32(0);
  if (!list_type.empty()) tag(list_type);
  return start;
}

void RiffWriter::end(std::size_t start) {
  const std::size_t size = out_.size() - start - 8;
  if (size > std::numeric_limits<std::uint32_t>::max()) {
    throw FormatError("the cut soundfont would be larger than a RIFF file can be");
  }
  for (std::size_t i = 0; i < 4; ++i)
    out_[start + 4 + i] = static_cast<std::uint8_t>(size >> (8 * i));
  // The pad byte comes after the size is stored, so this chunk does not count it, but an enclosing
  // chunk does. Inner chunks must therefore be ended before outer ones.
  if (size % 2 != 0) out_.push_back(0);
}

void RiffWriter::u16(std::uint16_t value) {
  u8(static_cast<std::uint8_t>(value));
  u8(static_cast<std::uint8_t>(value >> 8));
}

void RiffWriter::u32(std::uint32_t value) {
  u16(static_cast<std::uint16_t>(value));
  u16(static_cast<std::uint16_t>(value >> 16));
}

void RiffWriter::tag(std::string_view id) {
  for (std::size_t i = 0; i < 4; ++i) u8(i < id.size() ? static_cast<std::uint8_t>(id[i]) : ' ');
}

}  // namespace sf2cut
