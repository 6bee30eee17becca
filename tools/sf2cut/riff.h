// SPDX-License-Identifier: GPL-2.0-or-later
// The RIFF chunk structure a soundfont is stored in: reading a list of chunks
// with every size checked against what holds it, and writing one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bytes.h"

namespace sf2cut {

struct Chunk {
  std::string id;
  Bytes body;
};

// The chunks that follow one another in `list`, each with its pad byte to an
// even size; a chunk that runs past the end of `list` is refused.
std::vector<Chunk> read_chunks(const Bytes& list);

// The body of a "RIFF" or "LIST" chunk after its four-character type, which
// must be `type`.
Bytes list_body(const Chunk& chunk, std::string_view type);

class RiffWriter {
 public:
  // Opens a chunk; a RIFF or LIST chunk takes its type. Returns where it
  // starts, for end().
  std::size_t begin(std::string_view id, std::string_view list_type = {});
  // Writes the size of the chunk begun at `start` and pads it to an even size.
  void end(std::size_t start);

  void bytes(std::span<const std::uint8_t> data) {
    out_.insert(out_.end(), data.begin(), data.end());
  }
  void zeros(std::size_t count) { out_.insert(out_.end(), count, 0); }
  void u8(std::uint8_t value) { out_.push_back(value); }
  void u16(std::uint16_t value);
  void u32(std::uint32_t value);

  std::vector<std::uint8_t> take() { return std::move(out_); }

 private:
  void tag(std::string_view id);

  std::vector<std::uint8_t> out_;
};

}  // namespace sf2cut
