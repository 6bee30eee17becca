// SPDX-License-Identifier: GPL-2.0-or-later
// Printing from a keyboard reading of the whole program, headless, through
// the real channels: to a file, to a path that cannot be written, and to a
// device that takes nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "expected_printouts.h"
#include "platform/printers/channel.h"
#include "platform/surface.h"
#include "support/harness.h"
#include "support/known_deals.h"

namespace corvalet {
namespace {

constexpr std::int64_t kClock = 1000000;
// The Star spread: its start plays the shuffle animation first.
constexpr const char* kStarReading = "key x\nkey a\n";

testing::RunResult run(const std::string& script, const std::string& printer_setting) {
  testing::RunOptions options;
  options.clock_s = kClock;
  options.music = false;
  options.printer = platform::open_printer_channel(printer_setting);
  return testing::run_script(script, std::move(options));
}

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The reading screen with the two message lines drawn over it in white.
std::vector<std::uint8_t> with_error_message(std::vector<std::uint8_t> screen) {
  platform::Surface message;
  message.init_mode();
  message.setcolor(15);
  message.outtextxy(5, 400, "Error occurred with printer");
  message.outtextxy(5, 420, "Press any key to continue...");
  int lit = 0;
  for (std::size_t i = 0; i < screen.size(); ++i) {
    if (message.pixels()[i] == 15) {
      screen[i] = 15;
      ++lit;
    }
  }
  EXPECT_GT(lit, 100);
  return screen;
}

class PrintHeadless : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  // The reading screen as the Star spread start leaves it.
  const testing::RunResult reading_ = run(kStarReading, (dir_.path() / "unused.txt").string());
};

TEST_F(PrintHeadless, ToAFileLeavesTheScreenAsItWas) {
  const auto paper = dir_.path() / "paper.txt";
  const auto r = run(std::string(kStarReading) + "key p\n", paper.string());
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.screen, reading_.screen);
  const auto deal = testing::known_deal(kClock);
  const auto& star = testing::expected_spreads()[1];
  ASSERT_EQ(star.key, 'A');
  const std::string one = testing::expected_printout(star, deal.cards, deal.orientations);
  EXPECT_EQ(contents(paper), one);
  // The next session appends its printout to the same paper.
  EXPECT_EQ(run(std::string(kStarReading) + "key p\nkey q\n", paper.string()).exit_code, 0);
  EXPECT_EQ(contents(paper), one + one);
}

struct Unprintable {
  const char* name;
  std::string setting;  // relative to the test's folder when it does not start with '/'
};

void PrintTo(const Unprintable& u, std::ostream* out) {
  *out << u.name << " (" << u.setting << ")";
}

class ErrorScreen : public PrintHeadless, public ::testing::WithParamInterface<Unprintable> {
 protected:
  std::string setting() const {
    const std::string& s = GetParam().setting;
    return s.starts_with("/") ? s : (dir_.path() / s).string();
  }
};

TEST_P(ErrorScreen, ShowsTheMessageUntilAKeyThenTheMenuGoesOn) {
  const std::string request = std::string(kStarReading) + "key p\n";
  const auto shown = run(request, setting());
  EXPECT_EQ(shown.exit_code, 3) << "waiting for the key";
  EXPECT_EQ(shown.state.SendBack, 14);
  EXPECT_EQ(shown.screen, with_error_message(reading_.screen));

  const auto erased = run(request + "key y\n", setting());
  EXPECT_EQ(erased.screen, reading_.screen);

  // Back in the keyboard position menu: A reveals the first position.
  const auto deal = testing::known_deal(kClock);
  const auto revealed = run(request + "key y\nkey a\n", setting());
  EXPECT_EQ(revealed.state.CardNo, deal.cards[0]);
  EXPECT_EQ(revealed.state.Positive, deal.orientations[0]);
  EXPECT_NE(revealed.screen, reading_.screen);
}

INSTANTIATE_TEST_SUITE_P(PrintHeadless, ErrorScreen,
                         ::testing::Values(Unprintable{"UnwritablePath",
                                                       "no-such-folder/paper.txt"},
                                           // Ready, but the printout is lost: the check passes and
                                           // the message comes after it.
                                           Unprintable{"DeviceFull", "/dev/full"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Mouse mode: the Daily Horoscope from the main menu, then the "P. Print" cell.
constexpr const char* kDailyByMouse = "key x\nclick 380 43\nclick 40 27\n";

testing::RunResult run_mouse(const std::string& script, const std::string& printer_setting) {
  testing::RunOptions options;
  options.mouse = true;
  options.clock_s = kClock;
  options.music = false;
  options.printer = platform::open_printer_channel(printer_setting);
  return testing::run_script(script, std::move(options));
}

TEST_F(PrintHeadless, FromTheMouseMenu) {
  const auto deal = testing::known_deal(kClock);
  const auto paper = dir_.path() / "paper.txt";
  const auto printed = run_mouse(kDailyByMouse, paper.string());
  EXPECT_EQ(printed.state.SendBack, 2);
  const auto& daily = testing::expected_spreads()[0];
  ASSERT_EQ(daily.key, 'D');
  EXPECT_EQ(contents(paper), testing::expected_printout(daily, deal.cards, deal.orientations));

  const auto lost = dir_.path() / "no-such-folder" / "paper.txt";
  const auto reading = run_mouse("key x\nclick 380 43\n", paper.string());
  const auto shown = run_mouse(kDailyByMouse, lost.string());
  EXPECT_EQ(shown.exit_code, 3) << "waiting for the key";
  EXPECT_EQ(shown.screen, with_error_message(reading.screen));
  // After the key the mouse position menu answers a click on the one position.
  const auto revealed =
      run_mouse(std::string(kDailyByMouse) + "key y\nclick 413 262\n", lost.string());
  EXPECT_EQ(revealed.state.count, 1);
  EXPECT_EQ(revealed.state.CardNo, deal.cards[0]);
}

}  // namespace
}  // namespace corvalet
