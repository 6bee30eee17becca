// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The waits of a backend over an event queue (the window's, the page's): how
// a poll and a pause hand over input and give up the thread, written once for
// every such backend.

#include "platform/backend.h"

namespace corvalet::platform {

enum class WaitKind {
  Input,  // the program waits for input: at rest
  Pause,  // a fixed pause is running
};

// The window system under the waits.
class EventSource {
 public:
  // Hands every queued event to the sink; true when there was any.
  virtual bool handle_queued(InputSink& sink) = 0;
  // Gives up the thread until an event is queued or max_wait_ms have passed.
  virtual void wait_for_event(int max_wait_ms, WaitKind kind) = 0;
  // Milliseconds on the window system's monotonic clock.
  virtual double clock_ms() = 0;
  // True once the window was asked to close.
  virtual bool close_seen() const = 0;

 protected:
  ~EventSource() = default;
};

// Backend::poll over an event source.
void poll_events(EventSource& source, InputSink& sink, int max_wait_ms);

// Backend::pause over an event source.
void pause_events(EventSource& source, InputSink& sink, int duration_ms);

}  // namespace corvalet::platform
