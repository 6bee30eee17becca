// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// How far a connection has come, as the kernel counts it: the bytes the peer
// has acknowledged and the bytes received from it. The counts grow whenever
// the peer takes or sends anything, however little and however the library
// on top buffers it, so a print server that dribbles its reply is told from
// one that has gone silent, and one that sends without end is caught however
// the library keeps what it sends.

#include <cstdint>
#include <optional>

namespace corvalet::platform {

struct SocketCounts {
  std::uint64_t acked = 0;     // bytes sent that the peer has acknowledged
  std::uint64_t received = 0;  // bytes received from the peer
};

// Empty for a socket that keeps no such count (a local socket, or a kernel
// too old to count).
std::optional<SocketCounts> socket_counts(int fd);

// The two counts together: grows whenever the peer takes or sends anything.
inline std::optional<std::uint64_t> socket_progress(int fd) {
  const std::optional<SocketCounts> counts = socket_counts(fd);
  if (!counts) return std::nullopt;
  return counts->acked + counts->received;
}

}  // namespace corvalet::platform
