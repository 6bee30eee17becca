// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dos.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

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
  // An ignored SIGPIPE would outlive the exec; a pipeline in the command
  // expects a writer whose reader is gone to end as usual.
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  ::posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t usual;
  sigemptyset(&usual);
  sigaddset(&usual, SIGPIPE);
  ::posix_spawnattr_setsigdefault(&attributes, &usual);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, shell.c_str(), nullptr, &attributes, argv, environ);
  ::posix_spawnattr_destroy(&attributes);
  if (spawned != 0) return;
  if (!wait_bounded(pid, kCommandWait_ms)) ::kill(-pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace corvalet::platform
