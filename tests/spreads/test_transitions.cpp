// SPDX-License-Identifier: GPL-2.0-or-later
// Any number of screen changes runs in constant stack and memory.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "support/hooked_backend.h"
#include "support/machine.h"

namespace corvalet {
namespace {

// The stack depth and the heap at every poll of the program.
struct Watch {
  // Polls before the stack and the heap are taken as they stay: the first
  // few dozen screen changes, which load what stays loaded.
  static constexpr int kWarmUp = 300;
  int polls = 0;
  std::uintptr_t deepest = UINTPTR_MAX;
  std::uintptr_t warm_deepest = 0;
  std::size_t warm_heap = 0;
  std::size_t peak_heap = 0;

  void at_poll() {
    const auto depth = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    const std::size_t heap = mallinfo2().uordblks;
    ++polls;
    if (polls == kWarmUp) {
      warm_deepest = deepest;
      warm_heap = heap;
    }
    deepest = std::min(deepest, depth);
    if (polls > kWarmUp) peak_heap = std::max(peak_heap, heap);
  }
};

// A screen that called the next would deepen the stack at once; memory kept
// per screen change shows as the heap's peak climbing cycle by cycle. Once
// warmed up, the program's heap in use at its polls stays the same to the
// byte, so a small slack still catches a few dozen bytes kept per cycle.
TEST(Transitions, ScreenChangesNeitherGrowTheStackNorTheHeap) {
  std::ostringstream script;
  script << "key x\n";
  constexpr int kCycles = 400;  // four screen changes each, six polls
  constexpr std::size_t kSlackBytes = 8 * 1024;
  for (int i = 0; i < kCycles; ++i) script << "key c\nkey b\nkey x\nkey z\nkey x\nkey esc\n";
  script << "key q\n";
  Watch w;
  testing::Machine m({.clock_s = 424242, .music = false},
                     testing::hooked(testing::script_backend(script.str()),
                                     {.poll = [&w](platform::Backend& inner,
                                                   platform::InputSink& sink, int max_wait_ms) {
                                       w.at_poll();
                                       inner.poll(sink, max_wait_ms);
                                     }}));
  EXPECT_EQ(m.run(), 0);
  EXPECT_GT(w.polls, kCycles * 6);
  EXPECT_EQ(w.deepest, w.warm_deepest) << "the stack went deeper after the first screens";
  EXPECT_LT(w.peak_heap, w.warm_heap + kSlackBytes) << "the heap grew with the number of screens";
}

}  // namespace
}  // namespace corvalet
