// SPDX-License-Identifier: GPL-2.0-or-later
// The poll and the pause that the window and the page share, over an event
// queue on a clock of the test's: which waits they ask the queue for.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/event_waits.h"
#include "support/recording_sink.h"

namespace corvalet::platform {
namespace {

// Events come at set times; a wait ends when the next one comes or its time
// is up, and the clock moves by exactly that much.
class ScheduledEvents final : public EventSource {
 public:
  struct Arrival {
    double at_ms;
    bool close;  // else a key
  };
  struct WaitAsked {
    int max_wait_ms;
    WaitKind kind;
    friend bool operator==(const WaitAsked&, const WaitAsked&) = default;
  };

  ScheduledEvents(double start_ms, std::vector<Arrival> arrivals)
      : now_ms_(start_ms), arrivals_(std::move(arrivals)) {}

  bool handle_queued(InputSink& sink) override {
    bool any = false;
    while (next_ < arrivals_.size() && arrivals_[next_].at_ms <= now_ms_) {
      any = true;
      if (arrivals_[next_++].close) {
        close_seen_ = true;
        sink.close_requested();
      } else {
        sink.key({'k', 0x25});
      }
    }
    return any;
  }
  void wait_for_event(int max_wait_ms, WaitKind kind) override {
    waits.push_back({max_wait_ms, kind});
    double until_ms = now_ms_ + max_wait_ms;
    if (next_ < arrivals_.size()) until_ms = std::min(until_ms, arrivals_[next_].at_ms);
    now_ms_ = std::max(now_ms_, until_ms);
  }
  double clock_ms() override { return now_ms_; }
  bool close_seen() const override { return close_seen_; }

  std::vector<WaitAsked> waits;

 private:
  double now_ms_;
  std::vector<Arrival> arrivals_;
  std::size_t next_ = 0;
  bool close_seen_ = false;
};

using Waits = std::vector<ScheduledEvents::WaitAsked>;
constexpr WaitKind kPause = WaitKind::Pause;
constexpr WaitKind kInput = WaitKind::Input;

TEST(PauseEvents, WakesAtLeastEveryQuarterSecondUntilItsLengthHasPassed) {
  ScheduledEvents events(1000, {});
  testing::RecordingSink sink;
  pause_events(events, sink, 600);
  EXPECT_EQ(events.waits, (Waits{{250, kPause}, {250, kPause}, {100, kPause}}));
  EXPECT_EQ(events.clock_ms(), 1600);
}

TEST(PauseEvents, KeysMeanwhileAreHandedOverAndThePauseStillLastsItsLength) {
  ScheduledEvents events(0, {{50, false}, {120, false}});
  testing::RecordingSink sink;
  pause_events(events, sink, 200);
  EXPECT_EQ(sink.keys.size(), 2u);
  EXPECT_GE(events.clock_ms(), 200);
}

TEST(PauseEvents, TheLastSliceIsRoundedUpSoThePauseDoesNotWakeTwiceAtItsEnd) {
  // A key at 3.6 ms leaves 6.65 ms of the pause: one wait of 7, not 6 and then 1.
  ScheduledEvents events(0.25, {{3.6, false}});
  testing::RecordingSink sink;
  pause_events(events, sink, 10);
  EXPECT_EQ(events.waits, (Waits{{10, kPause}, {7, kPause}}));
}

TEST(PauseEvents, ACloseEndsItAtOnce) {
  ScheduledEvents events(0, {{100, true}});
  testing::RecordingSink sink;
  pause_events(events, sink, 3000);
  EXPECT_TRUE(sink.closed);
  EXPECT_EQ(events.clock_ms(), 100);
  ScheduledEvents already(0, {{0, true}});
  pause_events(already, sink, 3000);
  EXPECT_TRUE(already.waits.empty());
}

TEST(PollEvents, WaitsForInputOnlyWhenNothingIsThereToRead) {
  struct Case {
    const char* what;
    std::vector<ScheduledEvents::Arrival> arrivals;
    bool keys_held;
    int max_wait_ms;
    Waits waits;
    std::size_t keys;
  };
  const Case cases[] = {
      {"nothing: one wait, and what came in it is handed over",
       {{40, false}},
       false,
       100,
       Waits{{100, kInput}},
       1},
      {"nothing at all: the whole wait", {}, false, 100, Waits{{100, kInput}}, 0},
      {"an event queued: no wait", {{0, false}}, false, 100, Waits{}, 1},
      {"keys waiting in the buffer: no wait", {}, true, 100, Waits{}, 0},
      {"no wait asked for", {}, false, 0, Waits{}, 0},
  };
  for (const Case& c : cases) {
    ScheduledEvents events(0, c.arrivals);
    testing::RecordingSink sink;
    sink.keys_held = c.keys_held;
    poll_events(events, sink, c.max_wait_ms);
    EXPECT_EQ(events.waits, c.waits) << c.what;
    EXPECT_EQ(sink.keys.size(), c.keys) << c.what;
  }
}

}  // namespace
}  // namespace corvalet::platform
