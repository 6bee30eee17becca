// SPDX-License-Identifier: GPL-2.0-or-later
// The lookup entered in mouse mode: keyboard only, cursor hidden throughout,
// and Esc back to the mouse main menu.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "devices/input.h"
#include "manual/lookup.h"
#include "support/hooked_backend.h"
#include "support/machine.h"

namespace corvalet::manual {
namespace {

struct CursorLog {
  bool visible = false;
  bool visible_while_waiting = false;
};

// The headless backend, noting whether the cursor showed while input was awaited.
std::unique_ptr<platform::Backend> watched(std::string_view script, CursorLog& log) {
  return corvalet::testing::hooked(
      corvalet::testing::script_backend(script),
      {.poll =
           [&log](platform::Backend& inner, platform::InputSink& sink, int max_wait_ms) {
             log.visible_while_waiting |= log.visible;
             inner.poll(sink, max_wait_ms);
           },
       .set_cursor_visible =
           [&log](platform::Backend& inner, bool visible) {
             log.visible = visible;
             inner.set_cursor_visible(visible);
           }});
}

TEST(MouseMode, ClicksDoNothingAndEscReturnsToTheMouseMenu) {
  CursorLog log;
  corvalet::testing::Machine m(
      {.mouse = true},
      watched("click 300 300\nclick 600 30\ntext 44\nkey enter\nclick 100 100\nkey x\nclick "
              "320 140\nkey esc\n",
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
