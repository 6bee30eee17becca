// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/asker.h"

#include <sys/syscall.h>
#include <unistd.h>

#include "music/proc_stat.h"

namespace music {
namespace {

// 0 when the group's leader has gone: whoever started it cannot be told
// apart then, and the player had better play until it is stopped than end
// with some short-lived process in between.
pid_t asking_pid() {
  const pid_t group = ::getpgrp();
  if (group == ::getpid()) return ::getppid();
  const auto leader = read_proc_stat(group);
  if (leader && leader->alive() && leader->group == group) return leader->parent;
  return 0;
}

}  // namespace

std::optional<Asker> find_asker() {
  const pid_t pid = asking_pid();
  if (pid <= 1) return std::nullopt;
  corvalet::platform::UniqueFd pidfd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  if (!pidfd) return std::nullopt;
  // Had the asker ended before the descriptor pinned the pid, its children
  // would have a new parent by now, and the pid might be another process's.
  if (asking_pid() != pid) return std::nullopt;
  const auto stat = read_proc_stat(pid);
  if (!stat || !stat->alive()) return std::nullopt;
  return Asker{pid, stat->start_time_ticks, std::move(pidfd)};
}

}  // namespace music
