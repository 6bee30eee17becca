// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// How far a connection has come, as the kernel counts it: the bytes the peer
// has acknowledged plus the bytes received from it. The count grows whenever
// the peer takes or sends anything, however little and however the library
// on top buffers it, so a print server that dribbles its reply is told from
// one that has gone silent.

#include <cstdint>
#include <optional>

namespace corvalet::platform {

// Empty for a socket that keeps no such count (a local socket, or a kernel
// too old to count).
std::optional<std::uint64_t> socket_progress(int fd);

}  // namespace corvalet::platform
