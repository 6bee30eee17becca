// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where the program's command lines go: the command interpreter on the
// desktop, the page's music piece in a browser.

#include <string_view>

#include "platform/wait_hook.h"

namespace corvalet::platform {

class CommandRunner {
 public:
  virtual ~CommandRunner() = default;
  // Runs one line to its end, calling `wait` while it waits for it; nothing
  // comes back: a line that fails is the same as one that ran. Returns early,
  // the line given up, once `wait` says the user asked to end the program.
  virtual void run(std::string_view line, WaitHook& wait) = 0;
};

}  // namespace corvalet::platform
