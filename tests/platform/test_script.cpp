// SPDX-License-Identifier: GPL-2.0-or-later
// The headless input script.

#include <gtest/gtest.h>

#include "platform/headless/script.h"
#include "support/harness.h"

namespace corvalet::platform::headless {
namespace {

TEST(Script, ReadsEveryCommand) {
  const auto s = parse_script(
      "# a comment\n\nkey q\nkey esc\nkey f12\nkey up\ntext a1 \nmove 10 20\npress\nrelease\n"
      "click 639 479\nwait 250\nsnap /tmp/x.png\nclose\r\n");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.commands.size(), 14u);
  EXPECT_EQ(std::get<KeyCommand>(s.commands[0]).stroke, (KeyStroke{'q', 0x10}));
  EXPECT_EQ(std::get<KeyCommand>(s.commands[1]).stroke, (KeyStroke{27, 0x01}));
  EXPECT_EQ(std::get<KeyCommand>(s.commands[2]).stroke, (KeyStroke{0, 0x86}));
  EXPECT_EQ(std::get<KeyCommand>(s.commands[3]).stroke, (KeyStroke{0, 0x48}));
  EXPECT_EQ(std::get<KeyCommand>(s.commands[4]).stroke, (KeyStroke{'a', 0x1E}));
  EXPECT_EQ(std::get<KeyCommand>(s.commands[5]).stroke, (KeyStroke{'1', 0x02}));
  EXPECT_EQ(std::get<KeyCommand>(s.commands[6]).stroke, (KeyStroke{' ', 0x39}));
  EXPECT_EQ(std::get<MoveCommand>(s.commands[7]).y, 20);
  EXPECT_TRUE(std::get<ButtonCommand>(s.commands[8]).down);
  EXPECT_FALSE(std::get<ButtonCommand>(s.commands[9]).down);
  EXPECT_EQ(std::get<ClickCommand>(s.commands[10]).x, 639);
  EXPECT_EQ(std::get<WaitCommand>(s.commands[11]).duration_ms, 250);
  EXPECT_EQ(std::get<SnapCommand>(s.commands[12]).path, "/tmp/x.png");
  EXPECT_TRUE(std::holds_alternative<CloseCommand>(s.commands[13]));
}

TEST(Script, NamesTheFirstBadLine) {
  for (const char* bad : {"key nosuchkey", "click 640 0", "move 1", "wait -5", "wait x",
                          "press now", "jump", "snap", "key f13", "click 1 2 3"}) {
    const auto s = parse_script(std::string("key q\n") + bad + "\n");
    EXPECT_NE(s.error.find("line 2"), std::string::npos) << bad;
  }
}

// A test whose script has a typing error must fail on it, not run whatever
// parsed and compare the leftovers.
TEST(Script, ATestScriptThatDoesNotParseFailsTheTestWithItsBadLine) {
  try {
    testing::run_script("key x\nkey nosuchkey\nkey q\n");
    ADD_FAILURE() << "the bad script ran";
  } catch (const testing::ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace corvalet::platform::headless
