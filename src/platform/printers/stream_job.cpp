// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/stream_job.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace corvalet::platform {

void StreamJob::start(const std::string& path, int flags) {
  fd_ = UniqueFd(::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666));
  failed_ = !fd_;
  // O_NONBLOCK is for the open alone: the printout itself waits for a slow reader.
  if (fd_ && (flags & O_NONBLOCK))
    ::fcntl(fd_.get(), F_SETFL, ::fcntl(fd_.get(), F_GETFL) & ~O_NONBLOCK);
}

namespace {

// A reader that has gone away fails the write with EPIPE; the SIGPIPE that
// comes with it must not end the program. Held for this thread while writing
// and taken back if a write raised it.
class PipeSignalHeld {
 public:
  PipeSignalHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~PipeSignalHeld() {
    if (!was_pending_) {
      const timespec none{};
      while (sigtimedwait(&pipe_, nullptr, &none) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  PipeSignalHeld(const PipeSignalHeld&) = delete;
  PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

 private:
  sigset_t pipe_{};
  sigset_t old_{};
  bool was_pending_ = false;
};

}  // namespace

void StreamJob::write(std::string_view bytes) {
  const PipeSignalHeld held;
  while (!failed_ && !bytes.empty()) {
    const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A device may take part of a line and the rest on the next call; only
    // an error, or a call that takes nothing, loses bytes.
    if (written <= 0) {
      failed_ = true;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool StreamJob::finish() {
  const bool closed = fd_.close();
  const bool ok = !failed_ && closed;
  failed_ = false;
  return ok;
}

}  // namespace corvalet::platform
