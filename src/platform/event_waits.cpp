// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/event_waits.h"

#include <algorithm>
#include <cmath>

namespace corvalet::platform {
namespace {
// A pause wakes at least this often, so a clock that jumps cannot stall it.
constexpr double kLongestWaitSlice_ms = 250;
}  // namespace

void poll_events(EventSource& source, InputSink& sink, int max_wait_ms) {
  const bool handled = source.handle_queued(sink);
  if (!handled && max_wait_ms > 0 && !sink.keys_waiting()) {
    source.wait_for_event(max_wait_ms, WaitKind::Input);
    source.handle_queued(sink);
  }
}

void pause_events(EventSource& source, InputSink& sink, int duration_ms) {
  const double end_ms = source.clock_ms() + std::max(duration_ms, 0);
  for (;;) {
    source.handle_queued(sink);
    // A request to close ends the pause: the program ends at once, not when
    // the title screen's 3 s are over.
    if (source.close_seen()) return;
    const double now_ms = source.clock_ms();
    if (now_ms >= end_ms) return;
    // Whole milliseconds, rounded up, so the last slice does not come back early.
    const double slice_ms = std::min(end_ms - now_ms, kLongestWaitSlice_ms);
    source.wait_for_event(static_cast<int>(std::ceil(slice_ms)), WaitKind::Pause);
  }
}

}  // namespace corvalet::platform
