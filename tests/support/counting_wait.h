// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A stand-in for the program while a printer channel or a command line
// waits: it counts their calls and can play a user who closes the window.

#include "platform/wait_hook.h"

namespace corvalet::testing {

class CountingWait final : public platform::WaitHook {
 public:
  CountingWait() = default;
  // The user asks to end the program at call number `call`.
  explicit CountingWait(int call) : give_up_at_(call) {}
  bool keep_waiting() override {
    ++calls_;
    return give_up_at_ == 0 || calls_ < give_up_at_;
  }
  int calls() const { return calls_; }

 private:
  int give_up_at_ = 0;
  int calls_ = 0;
};

}  // namespace corvalet::testing
