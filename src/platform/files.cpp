// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace corvalet::platform {

// Resolves paths against a start folder and reads regular files into memory, giving either as many
// bytes as fstat reported or nothing.
std::string path_from_start_dir(const std::string& path, const std::string& start_dir) {
  if (path.empty() || path.front() == '/' || start_dir.empty()) return path;
  return start_dir.back() == '/' ? start_dir + path : start_dir + '/' + path;
}

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& name,
                                                         std::size_t max_bytes) {
  // O_NONBLOCK keeps the open from hanging on a FIFO without a writer, which S_ISREG then rejects.
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::vector<std::uint8_t>> result;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<std::size_t>(st.st_size) <= max_bytes) {
    std::vector<std::uint8_t> data(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < data.size()) {
      const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
      if (n < 0 && errno == EINTR) continue;
      // End of file this early means the file shrank after fstat; got falls short and nothing is
      // returned.
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    // An empty file gives an empty vector, not nullopt.
    if (got == data.size()) result = std::move(data);
  }
  ::close(fd);
  return result;
}

}  // namespace corvalet::platform
