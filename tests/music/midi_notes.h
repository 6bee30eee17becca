// SPDX-License-Identifier: GPL-2.0-or-later
// The notes of a standard MIDI file, part by part, for checking how a tune is
// played: which velocities and pitches each track holds, on which channel,
// and the markers that name the tune's strains.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace music_test {

struct Note {
  std::uint32_t tick = 0;
  int pitch = 0;
  int velocity = 0;
};

struct Part {
  std::string name;  // the track name, if it has one
  int channel = 0;   // 0..15, of its first note
  std::vector<Note> notes;
};

struct Marker {
  std::uint32_t tick = 0;
  std::string text;
};

struct TuneFile {
  std::vector<Part> parts;  // the tracks that hold notes, in file order
  std::vector<Marker> markers;
  std::uint32_t end_tick = 0;   // where the longest track ends: the loop point
  std::uint32_t bar_ticks = 0;  // from the division and the (first) time signature
};

// Empty when the file cannot be read.
inline std::optional<TuneFile> read_tune_file(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes =
      corvalet::platform::read_whole_file(path.string(), std::size_t{1} << 24)
          .value_or(std::vector<std::uint8_t>{});
  std::size_t at = 0;
  auto fixed = [&](int count) -> std::optional<std::uint32_t> {
    if (bytes.size() - at < static_cast<std::size_t>(count)) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at++];
    return value;
  };
  if (fixed(4) != 0x4D546864u) return std::nullopt;  // MThd
  const auto header_length = fixed(4);
  if (!header_length || *header_length < 6 || bytes.size() - at < *header_length) {
    return std::nullopt;
  }
  at += 2;
  const auto track_count = fixed(2);
  const auto division = fixed(2);
  at += *header_length - 6;
  if (!track_count || !division || (*division & 0x8000u)) return std::nullopt;
  std::uint32_t beats = 4, beat_value = 4;  // 4/4 unless a time signature says otherwise
  bool metered = false;

  TuneFile file;
  for (std::uint32_t t = 0; t < *track_count; ++t) {
    const auto type = fixed(4);
    const auto length = fixed(4);
    if (!type || !length || bytes.size() - at < *length) return std::nullopt;
    const std::size_t end = at + *length;
    if (*type != 0x4D54726Bu) {  // not MTrk
      at = end;
      continue;
    }
    Part part;
    std::uint32_t tick = 0;
    std::uint8_t status = 0;
    auto variable = [&]() -> std::optional<std::uint32_t> {
      std::uint32_t value = 0;
      for (int i = 0; i < 4 && at < end; ++i) {
        const std::uint8_t byte = bytes[at++];
        value = (value << 7) | (byte & 0x7Fu);
        if (!(byte & 0x80u)) return value;
      }
      return std::nullopt;
    };
    while (at < end) {
      const auto delta = variable();
      if (!delta || at >= end) return std::nullopt;
      tick += *delta;
      if (bytes[at] == 0xFF) {
        if (end - at < 2) return std::nullopt;
        const std::uint8_t kind = bytes[at + 1];
        at += 2;
        const auto size = variable();
        if (!size || end - at < *size) return std::nullopt;
        if (kind == 0x03) part.name.assign(bytes.begin() + at, bytes.begin() + at + *size);
        if (kind == 0x58 && *size >= 2 && !metered) {
          beats = bytes[at];
          beat_value = 1u << std::min<unsigned>(bytes[at + 1], 6);
          metered = true;
        }
        if (kind == 0x06) {
          file.markers.push_back(
              {tick, std::string(bytes.begin() + at, bytes.begin() + at + *size)});
        }
        at += *size;
        if (kind == 0x2F) break;
        continue;
      }
      if (bytes[at] == 0xF0 || bytes[at] == 0xF7) {
        ++at;
        const auto size = variable();
        if (!size || end - at < *size) return std::nullopt;
        at += *size;
        continue;
      }
      if (bytes[at] & 0x80u) status = bytes[at++];
      const int data = (status & 0xF0u) == 0xC0 || (status & 0xF0u) == 0xD0 ? 1 : 2;
      if (status == 0 || end - at < static_cast<std::size_t>(data)) return std::nullopt;
      if ((status & 0xF0u) == 0x90 && bytes[at + 1] > 0) {
        if (part.notes.empty()) part.channel = status & 0x0F;
        part.notes.push_back({tick, bytes[at], bytes[at + 1]});
      }
      at += data;
    }
    at = end;
    file.end_tick = std::max(file.end_tick, tick);
    if (!part.notes.empty()) file.parts.push_back(std::move(part));
  }
  file.bar_ticks = *division * 4 * beats / beat_value;
  return file;
}

inline std::optional<std::vector<Part>> read_parts(const std::filesystem::path& path) {
  auto file = read_tune_file(path);
  if (!file) return std::nullopt;
  return std::move(file->parts);
}

}  // namespace music_test
