// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/process.h"

#include <cstdio>
#include <cstdlib>

namespace corvalet::platform {

// Thin wrappers over the C library for the environment, both output streams and a stop by abort.
const char* environment_variable(const char* name) {
  return std::getenv(name);
}

void print_error_line(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

bool write_standard_output(std::string_view bytes) {
  // Without the flush, buffered bytes would count as written before a full disk could refuse them.
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
         std::fflush(stdout) == 0;
}

void stop_on_fault(std::string_view line) {
  print_error_line(line);
  std::abort();
}

}  // namespace corvalet::platform
