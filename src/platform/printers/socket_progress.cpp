// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/socket_progress.h"

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstddef>

namespace corvalet::platform {

std::optional<SocketCounts> socket_counts(int fd) {
  tcp_info info{};
  socklen_t length = sizeof info;
  if (fd < 0 || getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return std::nullopt;
  // An older kernel fills in less of the record than these headers know.
  if (length < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received) {
    return std::nullopt;
  }
  return SocketCounts{.acked = info.tcpi_bytes_acked, .received = info.tcpi_bytes_received};
}

}  // namespace corvalet::platform
