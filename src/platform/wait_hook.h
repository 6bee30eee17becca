// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a piece of the platform calls, again and again, while it waits on the
// world outside the program (a printer that is slow to take a printout, a
// command line that is slow to end), so that the window goes on answering.

namespace corvalet::platform {

class WaitHook {
 public:
  // Hands the window's pending events to the program, without waiting. False
  // once the user has asked to end the program: the waiting piece gives up
  // what it waits for and returns, and the program ends after it.
  virtual bool keep_waiting() = 0;

 protected:
  ~WaitHook() = default;
};

}  // namespace corvalet::platform
