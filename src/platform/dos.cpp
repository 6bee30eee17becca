#include "platform/dos.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace corvalet::platform {

std::optional<std::string> searchpath(std::string_view name, const char* path_env) {
  if (name.empty()) return std::nullopt;
  struct stat st {};
  const std::string here(name);
  if (::stat(here.c_str(), &st) == 0) return here;
  if (!path_env) return std::nullopt;
  std::string_view path(path_env);
  while (!path.empty()) {
    const std::size_t colon = path.find(':');
    const std::string_view dir = path.substr(0, colon);
    path = colon == std::string_view::npos ? std::string_view{} : path.substr(colon + 1);
    if (dir.empty()) continue;
    std::string candidate(dir);
    if (candidate.back() != '/') candidate += '/';
    candidate += name;
    if (::stat(candidate.c_str(), &st) == 0) return candidate;
  }
  return std::nullopt;
}

void run_command(std::string_view line, const char* comspec) {
  const std::string shell = (comspec && *comspec) ? comspec : "/bin/sh";
  const std::string command(line);
  char* argv[] = {const_cast<char*>(shell.c_str()), const_cast<char*>("-c"),
                  const_cast<char*>(command.c_str()), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, shell.c_str(), nullptr, nullptr, argv, environ) != 0) return;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& name,
                                                         std::size_t max_bytes) {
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
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got == data.size()) result = std::move(data);
  }
  ::close(fd);
  return result;
}

}  // namespace corvalet::platform
