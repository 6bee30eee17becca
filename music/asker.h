// SPDX-License-Identifier: GPL-2.0-or-later
// The program that asks MUSIC for a tune. The player watches it, so that the
// music ends with that program however it ends, killed included, unless
// another program has started a tune since (which replaced the player).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

#include "platform/unique_fd.h"

namespace music {

struct Asker {
  pid_t pid = 0;
  std::uint64_t start_time_ticks = 0;  // with the pid, names it for the life of the machine
  corvalet::platform::UniqueFd pidfd;  // readable once it has ended
};

// The card program runs each command line through a shell that leads a
// process group of its own, so the asker is the process that started
// MUSIC's group; when MUSIC leads its group itself (started directly, or by
// a shell that became it) the asker is its parent. Empty when that is the
// init process, when the group's leader has already gone, or when it cannot
// be pinned down.
std::optional<Asker> find_asker();

}  // namespace music
