// SPDX-License-Identifier: GPL-2.0-or-later
// Which presets a set of tunes can make the synthesizer sound: those of the
// channels that play notes. Each tune starts on a synthesizer just reset, as both players start
// it, where every channel plays program 0 of bank 0 and the drum channel
// (channel 10) drum kit 0 of bank 128. Bank selects are read as the
// synthesizer's default style reads them: a program change takes the bank of
// the channel's last controller 0 (bank select MSB), controller 32 is not
// looked at, and the drum channel plays bank 128 whatever it selects.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <set>
#include <span>
#include <string>

namespace sf2cut {

inline constexpr std::uint16_t kDrumBank = 128;

struct PresetRequest {
  std::uint16_t bank = 0;
  std::uint8_t program = 0;
  bool drums = false;  // on the drum channel, which falls back to drum kit 0

  auto operator<=>(const PresetRequest&) const = default;
};

class TunePresets {
 public:
  // Reads one standard MIDI file; throws FormatError when it is malformed or
  // holds what the cut cannot follow.
  void add_tune(std::span<const std::uint8_t> file, const std::string& name);

  // A program change may meet any bank its channel selects in the tune, as
  // the tune loops without a reset, and bank 0 unless a bank select surely
  // comes before it (earlier in its track, or at an earlier time in another);
  // so neither the order of the events nor how the tracks interleave them can
  // make the synthesizer ask for a preset that is not here.
  const std::set<PresetRequest>& requests() const { return requests_; }

 private:
  std::set<PresetRequest> requests_;
};

}  // namespace sf2cut
