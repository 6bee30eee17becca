// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The process the program runs as: the environment it was started with and
// its standard error, where the program says why it cannot start or ended.

#include <string_view>

namespace corvalet::platform {

// The value of the environment variable `name`, or null when it is not set.
const char* environment_variable(const char* name);

// `line` and a line feed on standard error. One that cannot be written (a
// pipe whose reader has gone) is lost without ending the program.
void print_error_line(std::string_view line);

// `bytes` on standard output, exactly; false when not all of it got there
// (a full disk, a reader that has gone).
bool write_standard_output(std::string_view bytes);

// Says `line` on standard error and ends the program at once, as a crash
// does: for a fault of the program's own making, found by an internal check.
[[noreturn]] void stop_on_fault(std::string_view line);

}  // namespace corvalet::platform
