// SPDX-License-Identifier: GPL-2.0-or-later
// Character codes 128 to 255 (Alt and the keypad) mean nothing to any menu.

#include <gtest/gtest.h>

#include <deque>

#include "support/machine.h"

namespace corvalet {
namespace {

// Delivers raw keystrokes first, one per poll, then the script.
class RawKeysFirst final : public platform::Backend {
 public:
  RawKeysFirst(std::deque<platform::KeyStroke> keys, std::unique_ptr<platform::Backend> script)
      : keys_(std::move(keys)), script_(std::move(script)) {}
  void present(const platform::Surface& s) override { script_->present(s); }
  void poll(platform::InputSink& sink, int wait_ms) override {
    if (!keys_.empty() && !sink.keys_waiting()) {
      sink.key(keys_.front());
      keys_.pop_front();
      return;
    }
    script_->poll(sink, wait_ms);
  }
  void pause(platform::InputSink& sink, int ms) override { script_->pause(sink, ms); }
  void set_cursor_visible(bool v) override { script_->set_cursor_visible(v); }
  std::uint64_t now_ms() override { return script_->now_ms(); }

 private:
  std::deque<platform::KeyStroke> keys_;
  std::unique_ptr<platform::Backend> script_;
};

std::vector<std::uint8_t> screen_after(std::deque<platform::KeyStroke> keys, const char* rest) {
  testing::Machine m({.music = false}, std::make_unique<RawKeysFirst>(
                                           std::move(keys), testing::script_backend(rest)));
  EXPECT_EQ(m.run(), 3);
  return m.screen();
}

TEST(HighCodes, AreIgnoredOnTheMainMenuAndInAReading) {
  std::deque<platform::KeyStroke> high;
  for (int c = 128; c < 256; ++c) high.push_back({static_cast<std::uint8_t>(c), 0});
  std::deque<platform::KeyStroke> main_menu = {{'x', 0x2D}};
  main_menu.insert(main_menu.end(), high.begin(), high.end());
  EXPECT_EQ(screen_after(main_menu, "key b\nsnap /dev/null\n"),
            screen_after({{'x', 0x2D}}, "key b\nsnap /dev/null\n"));
  // In the Celtic Cross: card C revealed and dismissed, then the high codes.
  const std::deque<platform::KeyStroke> dismissed = {
      {'x', 0x2D}, {'b', 0x30}, {'c', 0x2E}, {'x', 0x2D}};
  std::deque<platform::KeyStroke> reading = dismissed;
  reading.insert(reading.end(), high.begin(), high.end());
  EXPECT_EQ(screen_after(reading, "snap /dev/null\n"), screen_after(dismissed, "snap /dev/null\n"));
}

}  // namespace
}  // namespace corvalet
