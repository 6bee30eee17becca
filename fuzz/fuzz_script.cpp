// SPDX-License-Identifier: GPL-2.0-or-later
// Input scripts of any bytes: the reader must refuse what it cannot read with
// the line's number, and what it reads must come back the same when written
// out and read again.

#include <cstdio>
#include <cstdlib>

#include "reliability/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault =
      corvalet::reliability::check_script({reinterpret_cast<const char*>(data), size});
  if (!fault.empty()) {
    std::fprintf(stderr, "script check failed: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
