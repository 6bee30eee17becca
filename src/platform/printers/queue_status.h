// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A print queue's state, as the status byte of a parallel printer.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvalet::platform {

enum class QueueState { Idle, Processing, Stopped };

struct QueueReport {
  QueueState state = QueueState::Stopped;
  bool accepting_jobs = false;
  std::vector<std::string> reasons;  // printer-state-reasons keywords
};

// Nothing (no server, no such queue) reads as not selected; a queue out of
// paper as out of paper; a queue that is stopped, paused, off line or turns
// jobs away as not selected; an idle or printing queue as ready.
std::uint8_t bios_status_from_queue(const std::optional<QueueReport>& report);

// The queue's state in a few words, for a line that says why it is not
// ready: "stopped, not accepting jobs (media-empty-error)".
std::string describe_queue(const QueueReport& report);

}  // namespace corvalet::platform
