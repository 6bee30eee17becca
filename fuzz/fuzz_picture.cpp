// SPDX-License-Identifier: GPL-2.0-or-later
// Picture blocks as a picture file may hold them, drawn anywhere on and off
// the screen: header, decoder, encoder and putimage must agree and stay
// inside their buffers.

#include <cstdio>
#include <cstdlib>

#include "reliability/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = corvalet::reliability::check_picture({data, size});
  if (!fault.empty()) {
    std::fprintf(stderr, "picture check failed: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
