// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop's command interpreter: each line is run by a shell in a process
// of its own. The browser build leaves this file out and gives the Pc a runner
// of the page's.

#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>

#include "platform/command_runner.h"
#include "platform/dos.h"
#include "platform/pc.h"
#include "platform/unique_fd.h"

extern char** environ;

namespace corvalet::platform {

namespace {

using Clock = std::chrono::steady_clock;

// How long the program waits for one command line. The music program answers
// in milliseconds; a command still running after this is stuck, and the
// reading must not freeze behind it.
constexpr auto kCommandWait = std::chrono::milliseconds(5000);
// How often a wait for a command looks at the window: a close asked for
// meanwhile ends the program after this long, not when the command is done.
constexpr int kWindowLook_ms = 20;

// The signals that end the program where nothing handles them (a headless
// run; the window turns them into a close). While a command runs they are
// held, so that one of them first ends the command, which must not be left
// behind holding the music program's lock, and then, let go, ends the
// program as it would anywhere else.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    ::pthread_sigmask(SIG_BLOCK, nullptr, &old_);
    sigemptyset(&held_);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
      struct sigaction action {};
      if (sigismember(&old_, signal) == 1 || ::sigaction(signal, nullptr, &action) != 0) continue;
      const bool by_default = (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
      if (by_default) sigaddset(&held_, signal);
    }
    if (sigisemptyset(&held_) == 1) return;
    ::pthread_sigmask(SIG_BLOCK, &held_, nullptr);
    holding_ = true;
    arrival_ = UniqueFd(::signalfd(-1, &held_, SFD_CLOEXEC | SFD_NONBLOCK));
  }
  // A held signal that came meanwhile is delivered here.
  ~EndingSignalsHeld() {
    if (holding_) ::pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

  // The signal mask as it was before, for the command.
  const sigset_t& mask_before() const { return old_; }

  // Readable once a held signal has come; -1 when none is held.
  int arrival_fd() const { return arrival_.get(); }

  bool arrived() const {
    if (!holding_) return false;
    sigset_t pending;
    sigemptyset(&pending);
    ::sigpending(&pending);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
      if (sigismember(&held_, signal) == 1 && sigismember(&pending, signal) == 1) return true;
    }
    return false;
  }

 private:
  sigset_t held_{};
  sigset_t old_{};
  bool holding_ = false;
  UniqueFd arrival_;
};

bool has_ended(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
         info.si_pid != 0;
}

// Waits at most wait_ms for the child to end or a held signal to come; true
// when the child ended. A signal handled meanwhile cuts the wait short.
bool ended_within(pid_t pid, int pidfd, int signal_fd, int wait_ms) {
  if (pidfd < 0) {
    // Kernels without process descriptors: look in short naps.
    if (has_ended(pid)) return true;
    wait_ms = std::min(wait_ms, 5);
  }
  pollfd watched[] = {{pidfd, POLLIN, 0}, {signal_fd, POLLIN, 0}};  // poll skips a -1
  const int ready = ::poll(watched, 2, wait_ms);
  if (pidfd < 0) return has_ended(pid);
  return ready > 0 && watched[0].revents != 0;
}

// Waits for the child, looking at the window between slices; false when it
// has to be given up: stuck past the command wait, the user asked to end the
// program, or a held signal came.
bool wait_for_child(pid_t pid, WaitHook& wait, const EndingSignalsHeld& signals) {
  const UniqueFd pidfd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  const Clock::time_point give_up = Clock::now() + kCommandWait;
  for (;;) {
    const auto left_ms =
        std::chrono::ceil<std::chrono::milliseconds>(give_up - Clock::now()).count();
    if (left_ms <= 0) return false;
    const int slice_ms = static_cast<int>(std::min<decltype(left_ms)>(left_ms, kWindowLook_ms));
    if (ended_within(pid, pidfd.get(), signals.arrival_fd(), slice_ms)) return true;
    if (signals.arrived() || !wait.keep_waiting()) return false;
  }
}

}  // namespace

void run_command(std::string_view line, const char* comspec, WaitHook& wait) {
  const std::string shell = (comspec && *comspec) ? comspec : "/bin/sh";
  const std::string command(line);
  char* argv[] = {const_cast<char*>(shell.c_str()), const_cast<char*>("-c"),
                  const_cast<char*>(command.c_str()), nullptr};
  // In a process group of its own, so that a command given up is ended
  // together with whatever it started and is still waiting on; a player that
  // detached itself into its own session is not touched.
  // An ignored SIGPIPE would outlive the exec; a pipeline in the command
  // expects a writer whose reader is gone to end as usual. The held signals
  // are let go for it.
  const EndingSignalsHeld signals;
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  ::posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t usual;
  sigemptyset(&usual);
  sigaddset(&usual, SIGPIPE);
  ::posix_spawnattr_setsigdefault(&attributes, &usual);
  ::posix_spawnattr_setsigmask(&attributes, &signals.mask_before());
  ::posix_spawnattr_setflags(
      &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, shell.c_str(), nullptr, &attributes, argv, environ);
  ::posix_spawnattr_destroy(&attributes);
  if (spawned != 0) return;
  if (!wait_for_child(pid, wait, signals)) ::kill(-pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

namespace {

class Interpreter final : public CommandRunner {
 public:
  explicit Interpreter(std::optional<std::string> comspec) : comspec_(std::move(comspec)) {}
  void run(std::string_view line, WaitHook& wait) override {
    run_command(line, comspec_ ? comspec_->c_str() : nullptr, wait);
  }

 private:
  std::optional<std::string> comspec_;
};

}  // namespace

Pc::Pc(std::unique_ptr<Backend> backend, PcSettings settings)
    : Pc(std::move(backend), settings, std::make_unique<Interpreter>(settings.comspec)) {}

}  // namespace corvalet::platform
