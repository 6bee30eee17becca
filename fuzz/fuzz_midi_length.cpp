// SPDX-License-Identifier: GPL-2.0-or-later
// Tune files for the music program: any bytes at all must be read as a
// tune's length or refused, never read past their end, never give a length
// that is not a time.

#include <cstdio>
#include <cstdlib>

#include "reliability/midi_length_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = corvalet::reliability::check_midi_length({data, size});
  if (!fault.empty()) {
    std::fprintf(stderr, "MIDI length check failed: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
