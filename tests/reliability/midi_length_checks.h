// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What must hold for any bytes the music program reads as a tune's length.
// Returns an empty string when all is well, else what went wrong; the fuzzer
// runs it on every input it makes, the regression tests on every input that
// broke it.

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "music/midi_length.h"

namespace corvalet::reliability {

inline std::string check_midi_length(std::span<const std::uint8_t> bytes) {
  const auto length = music::midi_length(bytes);
  if (!length) return {};
  if (bytes.size() < 4 || bytes[0] != 'M' || bytes[1] != 'T' || bytes[2] != 'h' || bytes[3] != 'd')
    return "read as a tune without a MIDI header";
  if (length->track_count < 1) return "a tune without tracks";
  if (!std::isfinite(length->seconds) || length->seconds < 0.0)
    return "a length that is not a time: " + std::to_string(length->seconds);
  if (length->ticks == 0 && length->seconds != 0.0) return "time passes in no ticks";

  // The reader stops after the tracks the header counts: what follows them
  // changes nothing.
  std::vector<std::uint8_t> longer(bytes.begin(), bytes.end());
  longer.insert(longer.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 1, 0x90});
  const auto again = music::midi_length(longer);
  if (!again || again->seconds != length->seconds || again->ticks != length->ticks ||
      again->track_count != length->track_count || again->frame_timed != length->frame_timed)
    return "bytes after the last track changed the tune's length";
  return {};
}

}  // namespace corvalet::reliability
