// SPDX-License-Identifier: GPL-2.0-or-later
// Command lines for the music program: any words at all must be read, or
// refused with a reason, the same way in any case and with options run
// together or apart.

#include <cstdio>
#include <cstdlib>

#include "reliability/music_line_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault =
      corvalet::reliability::check_music_line({reinterpret_cast<const char*>(data), size});
  if (!fault.empty()) {
    std::fprintf(stderr, "music line check failed: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
