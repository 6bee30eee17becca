// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/server_exchange.h"

#include <pthread.h>
#include <sys/socket.h>

#include <condition_variable>
#include <csignal>
#include <memory>
#include <thread>

#include "platform/printers/socket_progress.h"

namespace corvalet::platform {
namespace {

using Clock = std::chrono::steady_clock;

// How often the window is looked at while the server has the exchange.
constexpr std::chrono::milliseconds kWaitSlice{20};
// How long a cut exchange is given to notice it: every read fails at once,
// so only a name lookup or a connection attempt takes longer.
constexpr std::chrono::milliseconds kLetGo{200};

struct Shared {
  ExchangeLine line;
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
};

// The worker takes no signal meant for the program: SIGTERM, SIGINT and the
// window system's own stay with the thread that handles them, and a SIGPIPE
// from a cut socket dies with the worker.
class SignalsHeldForNewThreads {
 public:
  SignalsHeldForNewThreads() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old_);
  }
  ~SignalsHeldForNewThreads() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  SignalsHeldForNewThreads(const SignalsHeldForNewThreads&) = delete;
  SignalsHeldForNewThreads& operator=(const SignalsHeldForNewThreads&) = delete;

 private:
  sigset_t old_{};
};

bool wait_for_end(Shared& shared, Clock::duration most) {
  std::unique_lock lock(shared.mutex);
  return shared.ended.wait_for(lock, most, [&] { return shared.done; });
}

}  // namespace

void ExchangeLine::attach(int fd) {
  const std::lock_guard lock(mutex_);
  fd_ = fd;
  if (abandoned_ && fd_ >= 0) ::shutdown(fd_, SHUT_RD);
}

void ExchangeLine::detach() {
  const std::lock_guard lock(mutex_);
  fd_ = -1;
}

void ExchangeLine::cut() {
  const std::lock_guard lock(mutex_);
  abandoned_ = true;
  // Reads fail from now on, writes still go: the library takes a failed
  // write of its request's head as a dropped connection and connects again,
  // a failed read as the end of the exchange.
  if (fd_ >= 0) ::shutdown(fd_, SHUT_RD);
}

std::uint64_t ExchangeLine::bytes_received() {
  const std::lock_guard lock(mutex_);
  if (fd_ < 0) return 0;
  const std::optional<SocketCounts> counts = socket_counts(fd_);
  return counts ? counts->received : 0;
}

ExchangeEnd run_exchange(const ExchangeLimits& limits, WaitHook& wait,
                         std::function<void(ExchangeLine&)> work) {
  auto shared = std::make_shared<Shared>();
  std::thread worker;
  {
    const SignalsHeldForNewThreads held;
    worker = std::thread([shared, work = std::move(work)] {
      work(shared->line);
      {
        const std::lock_guard lock(shared->mutex);
        shared->done = true;
      }
      shared->ended.notify_all();
    });
  }

  ExchangeEnd end = ExchangeEnd::Done;
  while (!wait_for_end(*shared, kWaitSlice)) {
    if (!wait.keep_waiting()) {
      end = ExchangeEnd::Closed;
    } else if (Clock::now() >= limits.end) {
      end = ExchangeEnd::TimedOut;
    } else if (shared->line.bytes_received() > limits.max_received_bytes) {
      end = ExchangeEnd::TooLong;
    } else {
      continue;
    }
    shared->line.cut();
    break;
  }
  if (end == ExchangeEnd::Done || wait_for_end(*shared, kLetGo)) {
    worker.join();
  } else {
    worker.detach();
  }
  return end;
}

}  // namespace corvalet::platform
