// SPDX-License-Identifier: GPL-2.0-or-later
// Character codes 128 to 255 (Alt and the keypad) mean nothing to any menu.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string_view>

#include "support/hooked_backend.h"
#include "support/machine.h"

namespace corvalet {
namespace {

// Delivers raw keystrokes first, one per poll, then the script.
std::unique_ptr<platform::Backend> raw_keys_first(std::deque<platform::KeyStroke> keys,
                                                  std::string_view script) {
  auto poll = [keys = std::move(keys)](platform::Backend& inner, platform::InputSink& sink,
                                       int max_wait_ms) mutable {
    if (keys.empty() || sink.keys_waiting()) return inner.poll(sink, max_wait_ms);
    sink.key(keys.front());
    keys.pop_front();
  };
  return testing::hooked(testing::script_backend(script), {.poll = std::move(poll)});
}

std::vector<std::uint8_t> screen_after(std::deque<platform::KeyStroke> keys, const char* rest) {
  testing::Machine m({.music = false}, raw_keys_first(std::move(keys), rest));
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
