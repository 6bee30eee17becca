// SPDX-License-Identifier: GPL-2.0-or-later
// The lookup entered in mouse mode: keyboard only, cursor hidden throughout,
// and Esc back to the mouse main menu.

#include <gtest/gtest.h>

#include <memory>

#include "devices/input.h"
#include "manual/lookup.h"
#include "support/machine.h"

namespace corvalet::manual {
namespace {

struct CursorLog {
  bool visible = false;
  bool visible_while_waiting = false;
};

// The headless backend, noting whether the cursor showed while input was awaited.
class WatchedBackend final : public platform::Backend {
 public:
  WatchedBackend(std::unique_ptr<platform::Backend> inner, CursorLog& log)
      : inner_(std::move(inner)), log_(log) {}
  void present(const platform::Surface& s) override { inner_->present(s); }
  void poll(platform::InputSink& sink, int max_wait_ms) override {
    log_.visible_while_waiting |= log_.visible;
    inner_->poll(sink, max_wait_ms);
  }
  void pause(platform::InputSink& sink, int duration_ms) override {
    inner_->pause(sink, duration_ms);
  }
  void set_cursor_visible(bool visible) override {
    log_.visible = visible;
    inner_->set_cursor_visible(visible);
  }
  std::uint64_t now_ms() override { return inner_->now_ms(); }

 private:
  std::unique_ptr<platform::Backend> inner_;
  CursorLog& log_;
};

TEST(MouseMode, ClicksDoNothingAndEscReturnsToTheMouseMenu) {
  CursorLog log;
  corvalet::testing::Machine m(
      {.mouse = true},
      std::make_unique<WatchedBackend>(corvalet::testing::script_backend(
                                           "click 300 300\nclick 600 30\ntext 44\nkey "
                                           "enter\nclick 100 100\nkey x\nclick 320 140\nkey esc\n"),
                                       log));
  Program& p = m.program();
  p.g().init_mode();
  ASSERT_TRUE(devices::mouse_test(p));
  p.state.mouseyn = 1;
  devices::cursor_on(p);  // as the mouse main menu leaves it

  ASSERT_EQ(ManualSet(p), ScreenId::ManualPrompt);
  EXPECT_EQ(ManualRead(p), ScreenId::MainMouse);
  EXPECT_FALSE(log.visible_while_waiting);
  EXPECT_TRUE(log.visible);
  EXPECT_EQ(p.state.CardNo, 44);
  EXPECT_EQ(p.state.card_number, 0);
}

}  // namespace
}  // namespace corvalet::manual
