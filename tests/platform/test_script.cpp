// SPDX-License-Identifier: GPL-2.0-or-later
// The headless input script.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "support/harness.h"

namespace corvalet::platform::headless {
namespace {

// Feeds script text to parse_script and checks the commands it yields or the error it reports. A
// script that parses has an empty error and is walked by iterator as Command variants. A text line
// becomes one KeyCommand a character, so commands and lines do not match one to one. A bad line is
// reported by its number. The last test goes through the harness instead, where the same kind of
// error arrives as a ScriptError.
TEST(Script, ReadsEveryCommand) {
  const auto parsed = parse_script(
      "# a comment\n\nkey q\nkey esc\nkey f12\nkey up\ntext a1 \nmove 10 20\npress\nrelease\n"
      "click 639 479\nwait 250\nsnap /tmp/x.png\nclose\r\n");
  ASSERT_EQ(parsed.error, "");
  const std::vector<Command> commands(parsed.script.begin(), parsed.script.end());
  // The comment and the empty line give nothing; "text a1 " gives three keys, its trailing blank
  // included, and the other eleven lines give one command each.
  ASSERT_EQ(commands.size(), 14u);
  EXPECT_EQ(std::get<KeyCommand>(commands[0]).stroke, (KeyStroke{'q', 0x10}));
  EXPECT_EQ(std::get<KeyCommand>(commands[1]).stroke, (KeyStroke{27, 0x01}));
  // A key without a character has 0 there and is told apart by its scan code alone.
  EXPECT_EQ(std::get<KeyCommand>(commands[2]).stroke, (KeyStroke{0, 0x86}));
  EXPECT_EQ(std::get<KeyCommand>(commands[3]).stroke, (KeyStroke{0, 0x48}));
  EXPECT_EQ(std::get<KeyCommand>(commands[4]).stroke, (KeyStroke{'a', 0x1E}));
  EXPECT_EQ(std::get<KeyCommand>(commands[5]).stroke, (KeyStroke{'1', 0x02}));
  EXPECT_EQ(std::get<KeyCommand>(commands[6]).stroke, (KeyStroke{' ', 0x39}));
  EXPECT_EQ(std::get<MoveCommand>(commands[7]).y, 20);
  EXPECT_TRUE(std::get<ButtonCommand>(commands[8]).down);
  EXPECT_FALSE(std::get<ButtonCommand>(commands[9]).down);
  EXPECT_EQ(std::get<ClickCommand>(commands[10]).x, 639);
  EXPECT_EQ(std::get<WaitCommand>(commands[11]).duration_ms, 250);
  EXPECT_EQ(std::get<SnapCommand>(commands[12]).path, "/tmp/x.png");
  // The line ends in "\r\n", so this also shows that the carriage return is not taken as part of
  // the word.
  EXPECT_TRUE(std::holds_alternative<CloseCommand>(commands[13]));
}

TEST(Script, TextLinesTypeOneKeyACharacterInTurnWithTheOtherLines) {
  // A bare text line types nothing, blanks before a command are skipped, the blank after c is
  // typed but the "\r" is not, and the last line needs no newline.
  const auto parsed = parse_script("text ab\ntext\nkey q\n  text c \r\nwait 5\ntext d");
  ASSERT_EQ(parsed.error, "");
  const Script copy = parsed.script;
  std::string typed;
  for (const Command& c : copy) {
    if (const auto* k = std::get_if<KeyCommand>(&c))
      typed += static_cast<char>(k->stroke.character);
    else if (const auto* w = std::get_if<WaitCommand>(&c))
      typed += "<" + std::to_string(w->duration_ms) + ">";
  }
  EXPECT_EQ(typed, "abqc <5>d");
}

TEST(Script, RefusesALineLongerThanTheLimitByItsNumber) {
  struct Case {
    std::string line;
    bool read;
  };
  // "text " takes 5 bytes, so this line is exactly as long as the limit.
  const std::string longest_text = "text " + std::string(kMaxScriptLineBytes - 5, 'a');
  const Case cases[] = {
      {longest_text, true},
      {longest_text + "\r", true},  // the line's own ending is not part of it
      {longest_text + "a", false},
      {"# " + std::string(kMaxScriptLineBytes, '#'), false},
      {std::string(kMaxScriptLineBytes + 1, ' '), false},
  };
  for (const Case& c : cases) {
    const auto parsed = parse_script("key x\n" + c.line + "\nkey q\n");
    if (c.read) {
      EXPECT_EQ(parsed.error, "");
      EXPECT_EQ(std::distance(parsed.script.begin(), parsed.script.end()),
                static_cast<std::ptrdiff_t>(kMaxScriptLineBytes - 5 + 2));
    } else {
      EXPECT_EQ(parsed.error, "script line 2 is longer than 65536 characters");
      // Even the good line before the long one is given up.
      EXPECT_TRUE(parsed.script.empty());
    }
  }
}

TEST(Script, SnaptextIsASnapOfWhatTheScreenSays) {
  const auto parsed = parse_script("snap /tmp/a.png\nsnaptext /tmp/a b.txt\n");
  ASSERT_EQ(parsed.error, "");
  const std::vector<Command> commands(parsed.script.begin(), parsed.script.end());
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(std::get<SnapCommand>(commands[0]).kind, SnapKind::Picture);
  EXPECT_EQ(std::get<SnapCommand>(commands[1]).kind, SnapKind::Text);
  EXPECT_EQ(std::get<SnapCommand>(commands[1]).path, "/tmp/a b.txt");
}

TEST(Script, NamesTheFirstBadLine) {
  for (const char* bad : {"key nosuchkey", "click 640 0", "move 1", "wait -5", "wait x",
                          "press now", "jump", "snap", "snaptext", "key f13", "click 1 2 3"}) {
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
