// SPDX-License-Identifier: GPL-2.0-or-later
// Reads just enough of a standard MIDI file to know how long one pass lasts.
// MUSIC uses it to refuse a broken tune before starting a player; the tests
// use it to check the synthesiser's renders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace music {

struct MidiLength {
  double seconds = 0.0;  // to the last end-of-track, i.e. where a loop restarts
  std::uint32_t ticks = 0;
  int track_count = 0;
  // Timed in SMPTE frames rather than in beats: the synthesiser's player
  // cannot play such a file (it busies a core and sounds nothing).
  bool frame_timed = false;
};

// Empty when the bytes are not a well-formed standard MIDI file.
std::optional<MidiLength> midi_length(std::span<const std::uint8_t> bytes);

// Reads the file; the error says why it could not be used.
std::optional<MidiLength> midi_file_length(const std::filesystem::path& path, std::string& error);

}  // namespace music
