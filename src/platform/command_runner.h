// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where the program's command lines go: the command interpreter on the
// desktop, the page's music piece in a browser.

#include <string_view>

namespace corvalet::platform {

class CommandRunner {
 public:
  virtual ~CommandRunner() = default;
  // Runs one line to its end; nothing comes back: a line that fails is the
  // same as one that ran.
  virtual void run(std::string_view line) = 0;
};

}  // namespace corvalet::platform
