// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The deadlines of one printout, on the monotonic clock of the machine: a
// printer that stalls does so in real time, also in a headless run whose own
// clock is virtual.

#include <algorithm>
#include <chrono>

#include "platform/printer.h"

namespace corvalet::platform {

class JobTimer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit JobTimer(const PrintDeadlines& deadlines, Clock::time_point start = Clock::now())
      : stall_(deadlines.stall_ms),
        job_end_(start + std::chrono::milliseconds(deadlines.job_ms)),
        last_progress_(start),
        last_wake_(start) {}

  // The printer took something: the stall deadline starts again.
  void progress() { last_progress_ = Clock::now(); }

  // True once the printer has taken nothing for the stall time, or the whole
  // job has run out of its time.
  bool expired() const {
    const Clock::time_point now = Clock::now();
    return now >= job_end_ || now - last_progress_ >= stall_;
  }

  // True once the whole job has run out of its time (rather than stalled).
  bool out_of_job_time() const { return Clock::now() >= job_end_; }

  // How long one wait may block: short enough for the window to keep
  // answering, and never past a deadline.
  int next_wait_ms() const {
    const Clock::time_point now = Clock::now();
    const Clock::time_point end = std::min(job_end_, last_progress_ + stall_);
    if (now >= end) return 0;
    const auto left_ms = std::chrono::ceil<std::chrono::milliseconds>(end - now).count();
    return static_cast<int>(std::min<decltype(left_ms)>(left_ms, kWaitSlice_ms));
  }

  // True when a wait slice has gone by since the last call that said so: the
  // window is due to be looked at even while the printer keeps taking bytes.
  bool wake_due() {
    const Clock::time_point now = Clock::now();
    if (now - last_wake_ < std::chrono::milliseconds(kWaitSlice_ms)) return false;
    last_wake_ = now;
    return true;
  }

 private:
  static constexpr int kWaitSlice_ms = 50;

  std::chrono::milliseconds stall_;
  Clock::time_point job_end_;
  Clock::time_point last_progress_;
  Clock::time_point last_wake_;
};

}  // namespace corvalet::platform
