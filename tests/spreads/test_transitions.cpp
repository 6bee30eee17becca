// SPDX-License-Identifier: GPL-2.0-or-later
// Any number of screen changes runs in constant stack and memory.

#include <gtest/gtest.h>
#include <malloc.h>

#include <sstream>

#include "support/machine.h"

namespace corvalet {
namespace {

// Watches the stack depth and the heap at every poll of the program.
class WatchingBackend final : public platform::Backend {
 public:
  explicit WatchingBackend(std::unique_ptr<platform::Backend> inner) : inner_(std::move(inner)) {}
  void present(const platform::Surface& s) override { inner_->present(s); }
  void poll(platform::InputSink& sink, int wait_ms) override {
    const auto depth = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    const std::size_t heap = mallinfo2().uordblks;
    ++polls_;
    if (polls_ == kWarmUp) {
      warm_deepest_ = deepest_;
      warm_heap_ = heap;
    }
    deepest_ = std::min(deepest_, depth);
    if (polls_ > kWarmUp) peak_heap_ = std::max(peak_heap_, heap);
    inner_->poll(sink, wait_ms);
  }
  void pause(platform::InputSink& sink, int ms) override { inner_->pause(sink, ms); }
  void set_cursor_visible(bool v) override { inner_->set_cursor_visible(v); }
  std::uint64_t now_ms() override { return inner_->now_ms(); }

  // Polls before the stack and the heap are taken as they stay: the first
  // few dozen screen changes, which load what stays loaded.
  static constexpr int kWarmUp = 300;
  std::unique_ptr<platform::Backend> inner_;
  int polls_ = 0;
  std::uintptr_t deepest_ = UINTPTR_MAX;
  std::uintptr_t warm_deepest_ = 0;
  std::size_t warm_heap_ = 0;
  std::size_t peak_heap_ = 0;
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
  auto watching = std::make_unique<WatchingBackend>(testing::script_backend(script.str()));
  WatchingBackend* w = watching.get();
  testing::Machine m({.clock_s = 424242, .music = false}, std::move(watching));
  EXPECT_EQ(m.run(), 0);
  EXPECT_GT(w->polls_, kCycles * 6);
  EXPECT_EQ(w->deepest_, w->warm_deepest_) << "the stack went deeper after the first screens";
  EXPECT_LT(w->peak_heap_, w->warm_heap_ + kSlackBytes)
      << "the heap grew with the number of screens";
}

}  // namespace
}  // namespace corvalet
