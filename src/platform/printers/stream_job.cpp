#include "platform/printers/stream_job.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace corvalet::platform {

void StreamJob::start(const std::string& path, int flags) {
  fd_ = UniqueFd(::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666));
  failed_ = !fd_;
}

void StreamJob::write(std::string_view bytes) {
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
