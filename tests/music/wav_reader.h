// SPDX-License-Identifier: GPL-2.0-or-later
// Just enough of a WAV reader to check what the synthesiser rendered.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/files.h"

namespace music_test {

// Walks the RIFF chunks of a WAV file and hands back its 16-bit PCM samples with the format they
// were stored in. read_wav takes the channel count and rate from the format chunk and returns at
// the first data chunk after it; a file that offers no such pair gives nullopt. Wav derives its
// length from those fields, with 0 for a zero channel count or rate, so a default Wav can be asked
// for its seconds.
struct Wav {
  int channels = 0;
  int sample_rate = 0;
  std::vector<std::int16_t> samples;  // interleaved

  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
  double seconds() const { return sample_rate ? static_cast<double>(frames()) / sample_rate : 0; }
};

inline std::optional<Wav> read_wav(const std::filesystem::path& path) {
  // A render of minutes of audio is tens of megabytes.
  const auto read = corvalet::platform::read_whole_file(path.string(), std::size_t{1} << 30);
  if (!read) return std::nullopt;
  const std::vector<std::uint8_t>& bytes = *read;
  auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  };
  auto u16 = [&](std::size_t at) {
    std::uint16_t v = 0;
    std::memcpy(&v, bytes.data() + at, 2);
    return v;
  };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  Wav wav;
  bool pcm16 = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = u32(at + 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) return std::nullopt;
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
      pcm16 = u16(body) == 1 && u16(body + 14) == 16;
      wav.channels = u16(body + 2);
      wav.sample_rate = static_cast<int>(u32(body + 4));
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && pcm16) {
      wav.samples.resize(size / 2);
      std::memcpy(wav.samples.data(), bytes.data() + body, wav.samples.size() * 2);
      return wav;
    }
    // Chunks start on even offsets, and the padding byte after an odd size is not counted in it: a
    // 5-byte body at 20 puts the next header at 26.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace music_test
