// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Ends the run from wherever the program is: carried to main, which unwinds
// every screen and resource on the way.

#include <string>

namespace corvalet::platform {

struct ProgramExit {
  int code = 0;
  std::string message;  // printed on stderr when not empty
};

}  // namespace corvalet::platform
