// SPDX-License-Identifier: GPL-2.0-or-later
// What /proc/<pid>/stat says about a process: enough to tell our player apart
// from whatever process may later reuse its pid.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace music {

struct ProcStat {
  std::string comm;                    // executable name, cut to 15 characters by the kernel
  char state = '?';                    // 'Z' zombie, 'X' dead, others alive
  pid_t parent = 0;                    // field 4
  pid_t group = 0;                     // field 5: the process group
  std::uint64_t start_time_ticks = 0;  // field 22: clock ticks after boot

  bool alive() const { return state != 'Z' && state != 'X'; }
};

// Parses the one line of /proc/<pid>/stat. The name may itself contain spaces
// and parentheses, so it runs from the first '(' to the last ')'.
std::optional<ProcStat> parse_proc_stat(std::string_view line);

std::optional<ProcStat> read_proc_stat(pid_t pid);

// The owner of the process, from the ownership of /proc/<pid>.
std::optional<uid_t> process_owner(pid_t pid);

}  // namespace music
