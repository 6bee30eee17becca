// Any number of screen changes runs in constant stack and memory.

#include <gtest/gtest.h>
#include <malloc.h>

#include <filesystem>
#include <sstream>

#include "app/run.h"
#include "core/program.h"
#include "platform/headless/headless_backend.h"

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

  static constexpr int kWarmUp = 2000;
  std::unique_ptr<platform::Backend> inner_;
  int polls_ = 0;
  std::uintptr_t deepest_ = UINTPTR_MAX;
  std::uintptr_t warm_deepest_ = 0;
  std::size_t warm_heap_ = 0;
  std::size_t peak_heap_ = 0;
};

TEST(Transitions, TenThousandScreenChangesNeitherGrowTheStackNorTheHeap) {
  std::ostringstream script;
  script << "key x\n";
  constexpr int kCycles = 2600;  // four screen changes each
  for (int i = 0; i < kCycles; ++i) script << "key c\nkey b\nkey x\nkey z\nkey x\nkey esc\n";
  script << "key q\n";
  auto parsed = platform::headless::parse_script(script.str());
  ASSERT_EQ(parsed.error, "");
  auto watching = std::make_unique<WatchingBackend>(
      platform::headless::make_headless_backend(std::move(parsed.script)));
  WatchingBackend* w = watching.get();
  const auto old_cwd = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(CORVALET_SOURCE_DIR) / "data/pictures");
  platform::PcSettings settings;
  settings.frozen_time = 424242;
  platform::Pc pc(std::move(watching), settings);
  Program program{pc};
  const int code = app::run_program(program);
  std::filesystem::current_path(old_cwd);
  EXPECT_EQ(code, 0);
  EXPECT_GT(w->polls_, kCycles * 6);
  EXPECT_EQ(w->deepest_, w->warm_deepest_) << "the stack went deeper after the first screens";
  EXPECT_LT(w->peak_heap_, w->warm_heap_ + 64 * 1024) << "the heap grew with the number of screens";
}

}  // namespace
}  // namespace corvalet
