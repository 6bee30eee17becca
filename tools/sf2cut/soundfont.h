// SPDX-License-Identifier: GPL-2.0-or-later
// A SoundFont 2 file as its records: the INFO items, the sample data and the
// nine tables of presets, instruments and samples, each table ending with the
// format's terminal record. Reading checks every size and every index a player
// would follow, so a cut never reads outside the file and never writes a
// reference to a record that is not there.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sf2cut {

using Name = std::array<std::uint8_t, 20>;

struct PresetHeader {
  Name name{};
  std::uint16_t program = 0;
  std::uint16_t bank = 0;
  std::uint16_t first_zone = 0;
  std::uint32_t library = 0;
  std::uint32_t genre = 0;
  std::uint32_t morphology = 0;
};

struct InstrumentHeader {
  Name name{};
  std::uint16_t first_zone = 0;
};

// A zone (the format's "bag"): where its generators and modulators begin.
struct Zone {
  std::uint16_t first_generator = 0;
  std::uint16_t first_modulator = 0;
};

struct Generator {
  std::uint16_t kind = 0;
  std::uint16_t amount = 0;
};

// Modulators hold no index into the tables, so they are kept as they are.
struct Modulator {
  std::array<std::uint8_t, 10> bytes{};
};

struct SampleHeader {
  Name name{};
  std::uint32_t start = 0;  // in sample points
  std::uint32_t end = 0;    // one past the last point
  std::uint32_t loop_start = 0;
  std::uint32_t loop_end = 0;
  std::uint32_t sample_rate = 0;
  std::uint8_t original_pitch = 0;
  std::uint8_t pitch_correction = 0;
  std::uint16_t link = 0;
  std::uint16_t type = 0;
};

// Generators that hold an index: a preset zone's instrument, an instrument
// zone's sample.
inline constexpr std::uint16_t kInstrumentGenerator = 41;
inline constexpr std::uint16_t kSampleGenerator = 53;

// Sample types: the bits that name a linked sample's partner, and samples in
// a sound card's memory rather than in the file.
inline constexpr std::uint16_t kLinkedSampleBits = 0x0002 | 0x0004 | 0x0008;
inline constexpr std::uint16_t kRomSample = 0x8000;
// The format asks for this many zero points after every sample.
inline constexpr std::uint32_t kSamplePadPoints = 46;

struct InfoItem {
  std::string id;
  std::vector<std::uint8_t> data;
};

struct SoundFont {
  std::vector<InfoItem> info;
  std::vector<std::uint8_t> points;     // "smpl": 16-bit sample points
  std::vector<std::uint8_t> points_24;  // "sm24": their low bytes, if the file has them
  bool has_24 = false;

  std::vector<PresetHeader> presets;
  std::vector<Zone> preset_zones;
  std::vector<Modulator> preset_modulators;
  std::vector<Generator> preset_generators;
  std::vector<InstrumentHeader> instruments;
  std::vector<Zone> instrument_zones;
  std::vector<Modulator> instrument_modulators;
  std::vector<Generator> instrument_generators;
  std::vector<SampleHeader> samples;

  std::size_t point_count() const { return points.size() / 2; }
};

// Throws FormatError with what is wrong and where.
SoundFont read_soundfont(std::span<const std::uint8_t> file, const std::string& name);
std::vector<std::uint8_t> write_soundfont(const SoundFont& font);

}  // namespace sf2cut
