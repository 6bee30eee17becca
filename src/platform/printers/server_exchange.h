// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One exchange with a print server (a status read or a job) run on a thread
// of its own, so that its deadline holds whatever the server does. The
// server's library waits inside its own calls for as long as bytes keep
// coming, and the lookup of the server's name cannot be interrupted at all;
// the caller's thread instead waits for the exchange in short slices,
// handing the window its events between them, and at the deadline, at a
// reply grown past its bound, or when the user closes the window, cuts the
// connection's socket for reading, on which every read of the library fails
// at once. An exchange still held after that (a name lookup, a connection
// attempt) is left to end by itself: it touches nothing of the caller's.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/wait_hook.h"

namespace corvalet::platform {

// The worker's side of the line to the waiting thread.
class ExchangeLine {
 public:
  // The connection's socket, while it is open: the waiting thread may cut it.
  void attach(int fd);
  // Before the socket is closed, so that a number the system hands out again
  // is never cut.
  void detach();
  // True once the waiting thread has given the exchange up.
  bool abandoned() const { return abandoned_.load(); }

  // The waiting thread's side: gives the exchange up and cuts its socket.
  void cut();
  // Bytes the server has sent on this connection, where the kernel counts
  // them (a network connection); 0 otherwise.
  std::uint64_t bytes_received();

 private:
  std::mutex mutex_;
  int fd_ = -1;
  std::atomic<bool> abandoned_ = false;
};

enum class ExchangeEnd {
  Done,      // the work returned
  TimedOut,  // the deadline came first
  TooLong,   // the server sent more than a reply may hold
  Closed,    // the user asked to end the program
};

struct ExchangeLimits {
  std::chrono::steady_clock::time_point end;
  std::uint64_t max_received_bytes = 0;
};

// Runs `work` on a thread of its own until it returns or the exchange ends
// otherwise; `work` must own everything it touches (it may outlive this
// call) and hand its results back through something it shares with the
// caller, to be read only when this returns Done.
ExchangeEnd run_exchange(const ExchangeLimits& limits, WaitHook& wait,
                         std::function<void(ExchangeLine&)> work);

}  // namespace corvalet::platform
