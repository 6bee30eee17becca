#include "platform/dos.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>
#include <sys/syscall.h>

#include <cerrno>
#include <csignal>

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

namespace {

// How long the program waits for one command line. The music program answers
// in milliseconds; a command still running after this is stuck, and the
// reading must not freeze behind it.
constexpr int kCommandWait_ms = 5000;

// Waits until the child ends or the time is up; true when it ended.
bool wait_bounded(pid_t pid, int timeout_ms) {
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (pidfd >= 0) {
    pollfd ready{pidfd, POLLIN, 0};
    int n = 0;
    while ((n = ::poll(&ready, 1, timeout_ms)) < 0 && errno == EINTR) {
    }
    ::close(pidfd);
    return n > 0;
  }
  // Kernels without process descriptors: look in short naps.
  for (int waited_ms = 0; waited_ms < timeout_ms; waited_ms += 5) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        info.si_pid != 0)
      return true;
    ::usleep(5000);
  }
  return false;
}

}  // namespace

void run_command(std::string_view line, const char* comspec) {
  const std::string shell = (comspec && *comspec) ? comspec : "/bin/sh";
  const std::string command(line);
  char* argv[] = {const_cast<char*>(shell.c_str()), const_cast<char*>("-c"),
                  const_cast<char*>(command.c_str()), nullptr};
  // In a process group of its own, so that a stuck command is ended together
  // with whatever it started and is still waiting on; a player that detached
  // itself into its own session is not touched.
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  ::posix_spawnattr_setpgroup(&attributes, 0);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, shell.c_str(), nullptr, &attributes, argv, environ);
  ::posix_spawnattr_destroy(&attributes);
  if (spawned != 0) return;
  if (!wait_bounded(pid, kCommandWait_ms)) ::kill(-pid, SIGKILL);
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
