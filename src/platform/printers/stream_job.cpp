// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/stream_job.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

#include "platform/printers/job_timer.h"
#include "platform/unique_fd.h"

namespace corvalet::platform {
namespace {

// A reader that has gone away fails the write with EPIPE, and a file past the
// user's size limit fails it with EFBIG; the signals that come with them must
// not end the program. Held for this thread while writing, and taken back if
// a write raised them.
class WriteSignalsHeld {
 public:
  WriteSignalsHeld() {
    sigemptyset(&held_);
    sigaddset(&held_, SIGPIPE);
    sigaddset(&held_, SIGXFSZ);
    sigemptyset(&pending_before_);
    sigpending(&pending_before_);
    pthread_sigmask(SIG_BLOCK, &held_, &old_);
  }
  ~WriteSignalsHeld() {
    sigset_t raised;
    sigemptyset(&raised);
    for (const int signal : {SIGPIPE, SIGXFSZ}) {
      if (sigismember(&pending_before_, signal) != 1) sigaddset(&raised, signal);
    }
    const timespec none{};
    while (sigtimedwait(&raised, nullptr, &none) > 0 || errno == EINTR) {
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  WriteSignalsHeld(const WriteSignalsHeld&) = delete;
  WriteSignalsHeld& operator=(const WriteSignalsHeld&) = delete;

 private:
  sigset_t held_{};
  sigset_t pending_before_{};
  sigset_t old_{};
};

// Waits up to one slice for `fd` to take bytes (or, without one, just waits).
void wait_for(int fd, int wait_ms) {
  pollfd ready{fd, POLLOUT, 0};
  while (::poll(fd >= 0 ? &ready : nullptr, fd >= 0 ? 1 : 0, wait_ms) < 0 && errno == EINTR) {
  }
}

// One wait slice, with the window looked at after it; false once the job has
// run out of time or the user no longer waits.
bool wait_a_slice(int fd, JobTimer& timer, WaitHook& wait) {
  wait_for(fd, timer.next_wait_ms());
  return wait.keep_waiting() && !timer.expired();
}

// Another program printing to the same path holds the lock for as long as
// its printout takes; waiting for it counts against this job's deadlines.
// False when the job ran out of time; a path that cannot be locked at all
// (a file system without locks) is written unlocked.
bool lock(int fd, JobTimer& timer, WaitHook& wait) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return true;
    if (!wait_a_slice(-1, timer, wait)) return false;
  }
}

// Writes everything; false when the printer failed, took nothing for the
// stall time, or ran past the job time.
bool write_all(int fd, std::string_view bytes, JobTimer& timer, WaitHook& wait, std::string& why) {
  const WriteSignalsHeld held;
  // A port driver that cannot tell when it will take bytes again reports
  // itself always ready; after a refusal it is given a pause of its own.
  bool refused_last = false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      timer.progress();
      refused_last = false;
      if (bytes.empty()) break;
      // A printer that takes a little at every write never refuses one, so
      // the job's time is looked at after each.
      if (timer.expired()) return false;
      if (timer.wake_due() && !wait.keep_waiting()) return false;
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!wait_a_slice(refused_last ? -1 : fd, timer, wait)) return false;
      refused_last = true;
      continue;
    }
    // An error, or a write that took nothing and said nothing.
    why = written < 0 ? std::string("cannot write: ") + std::strerror(errno)
                      : std::string("took nothing and said nothing");
    return false;
  }
  return true;
}

std::optional<off_t> regular_file_length(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return info.st_size;
}

// Why a job that ran out of time while writing ended.
std::string time_ran_out(const JobTimer& timer, const PrintDeadlines& deadlines) {
  if (timer.out_of_job_time()) {
    return "did not take the whole printout within " + std::to_string(deadlines.job_ms) + " ms";
  }
  return "took nothing for " + std::to_string(deadlines.stall_ms) + " ms";
}

}  // namespace

StreamJobEnd send_stream_printout(const std::string& path, int open_flags,
                                  std::string_view printout, const PrintDeadlines& deadlines,
                                  WaitHook& wait) {
  UniqueFd fd(::open(path.c_str(), open_flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
  if (!fd) return {.taken = false, .failure = std::string("cannot open: ") + std::strerror(errno)};
  JobTimer timer(deadlines);
  if (!lock(fd.get(), timer, wait)) {
    if (!timer.expired()) return {};  // the user stopped waiting
    return {.failure = "another program's printout held the printer past this job's time"};
  }
  // Under the lock the file's length is where this printout starts: every
  // other program appends only while it holds the lock.
  const std::optional<off_t> start = regular_file_length(fd.get());
  std::string why;
  const bool written = write_all(fd.get(), printout, timer, wait, why);
  if (!written && why.empty() && timer.expired()) why = time_ran_out(timer, deadlines);
  if (!written && start) {
    while (::ftruncate(fd.get(), *start) != 0 && errno == EINTR) {
    }
  }
  // Some file systems report a failed write only at the close.
  if (!fd.close() && written) {
    return {.taken = false, .failure = std::string("cannot write: ") + std::strerror(errno)};
  }
  return {.taken = written, .failure = why};
}

}  // namespace corvalet::platform
