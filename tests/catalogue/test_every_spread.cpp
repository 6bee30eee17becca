// SPDX-License-Identifier: GPL-2.0-or-later
// Every spread of the table the program runs with, read in both input modes:
// started from its main-menu key and cell, each position revealed with its
// heading, its help page, its printout, and the way back into its own reading
// after a printer error. Nothing here names a spread: the same tests run on
// the program's table and on a test table with a spread of its own
// (twelfth_spread/).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/main_menu.h"
#include "catalogue/spreads.h"
#include "print/expected_printouts.h"
#include "spreads/help.h"
#include "support/harness.h"
#include "support/known_deals.h"
#include "support/recording_printer.h"

namespace corvalet::catalogue {
namespace {

using testing::PrinterLog;
using testing::RunOptions;
using testing::RunResult;

constexpr std::int64_t kClock = 1000000;  // the harness's frozen clock
constexpr const char* kPrintCell = "click 40 27\n";
constexpr const char* kInfoCell = "click 600 27\n";
constexpr std::uint8_t kNotSelected = 0x80;

struct Point {
  int x = 0;
  int y = 0;
};

Point centre(const HitRect& r) {
  return {(r.x_min + r.x_max) / 2, (r.y_min + r.y_max) / 2};
}

std::string click(Point at) {
  return "click " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
}

std::string key(char upper) {
  return std::string("key ") + static_cast<char>(upper - 'A' + 'a') + "\n";
}

class ReadingOfEachSpread : public ::testing::TestWithParam<std::size_t> {
 protected:
  const Spread& spread() const { return spread_at(GetParam()); }

  // The notice page closed, then the reading started from the main menu.
  std::string start(InputMode mode) const {
    if (mode == InputMode::Keyboard) return "key x\n" + key(spread().key);
    for (const MainMenuCell& cell : main_menu_cells())
      if (cell.spread == &spread()) return "key x\n" + click(centre(cell.rect));
    ADD_FAILURE() << "no main-menu cell starts spread " << spread().key;
    return {};
  }
  // What turns position 1..n over in `mode`.
  std::string reveal(InputMode mode, int position) const {
    if (mode == InputMode::Keyboard) return key(static_cast<char>('A' + position - 1));
    return click(centre(spread().positions[static_cast<std::size_t>(position - 1)].mouse_cell));
  }

  static RunResult run(const std::string& script, InputMode mode,
                       const std::shared_ptr<PrinterLog>& log = nullptr, bool music = false) {
    RunOptions options;
    options.mouse = mode == InputMode::Mouse;
    options.music = music;
    if (log) options.printer = testing::recording_printer(log);
    return testing::run_script(script, std::move(options));
  }

  std::string expected_printout() const {
    testing::ExpectedSpread e{.key = spread().key,
                              .title = std::string(spread().print_title),
                              .notice_end = std::string(spread().footer_notice_end)};
    for (const Position& p : spread().positions) e.headings.emplace_back(p.print_heading);
    const auto deal = testing::known_deal(kClock);
    return testing::expected_printout(e, deal.cards, deal.orientations);
  }
};

const InputMode kModes[] = {InputMode::Keyboard, InputMode::Mouse};

const char* name(InputMode mode) {
  return mode == InputMode::Keyboard ? "keyboard" : "mouse";
}

// Only `text`'s glyphs, in `colour`, where it is drawn at (x, y) in the 8 x 8 font.
bool shows_text(const RunResult& r, int x, int y, std::string_view text, int colour) {
  platform::Surface expected;
  expected.init_mode();
  expected.setcolor(colour);
  expected.outtextxy(x, y, text);
  const int right = x + 8 * static_cast<int>(text.size());
  for (int row = y; row < y + 8; ++row)
    for (int column = x; column < std::min(right, platform::kScreenWidth); ++column)
      if (r.pixel(column, row) != expected.getpixel(column, row)) return false;
  return true;
}

TEST_P(ReadingOfEachSpread, StartsInBothModesWithItsCodesAndTune) {
  for (const InputMode mode : kModes) {
    const auto r = run(start(mode), mode, nullptr, true);
    EXPECT_EQ(r.exit_code, 3) << name(mode) << ": waiting in its position menu";
    EXPECT_EQ(r.state.opt, spread().codes(mode).opt) << name(mode);
    EXPECT_EQ(r.state.pattern, spread().pattern) << name(mode);
    const std::vector<std::string> tune = {"MUSIC /Q /STOP",
                                           "MUSIC /Q /START:" + std::to_string(spread().tune)};
    ASSERT_EQ(r.music.size(), 3u) << name(mode);
    EXPECT_TRUE(std::equal(tune.begin(), tune.end(), r.music.begin() + 1)) << name(mode);
  }
}

TEST_P(ReadingOfEachSpread, RevealsEachPositionWithItsHeadingInBothModes) {
  const auto deal = testing::known_deal(kClock);
  for (const InputMode mode : kModes) {
    for (int n = 1; n <= spread().position_count(); ++n) {
      const auto r = run(start(mode) + reveal(mode, n), mode);
      const auto k = static_cast<std::size_t>(n - 1);
      EXPECT_EQ(r.state.CardNo, deal.cards[k]) << name(mode) << " position " << n;
      EXPECT_EQ(r.state.Positive, deal.orientations[k]) << name(mode) << " position " << n;
      const Position& p = spread().positions[k];
      const int colour = deal.orientations[k] == 1 ? 15 : 14;
      const bool mouse_text = mode == InputMode::Mouse && !p.heading_mouse.empty();
      EXPECT_TRUE(shows_text(r, 230, 220, mouse_text ? p.heading_mouse : p.heading, colour))
          << name(mode) << " position " << n;
      if (!p.heading_first.empty()) {
        EXPECT_TRUE(shows_text(r, 230, 200, p.heading_first, colour))
            << name(mode) << " position " << n;
      }
    }
  }
  // The key after the last position's means nothing.
  if (spread().position_count() < kPositions) {
    const auto r =
        run(start(InputMode::Keyboard) + key(static_cast<char>('A' + spread().position_count())),
            InputMode::Keyboard);
    EXPECT_EQ(r.state.CardNo, 0);
  }
}

TEST_P(ReadingOfEachSpread, ShowsItsHelpPageThenItsLayoutAgainInBothModes) {
  testing::Machine page;
  page.gfx().init_mode();
  spreads::DrawHelp(page.program(), spread().help);
  const auto drawn = page.screen();
  for (const InputMode mode : kModes) {
    const std::string help = mode == InputMode::Keyboard ? "key z\n" : kInfoCell;
    const auto reading = run(start(mode) + "snap /dev/null\n", mode);
    const auto shown = run(start(mode) + help, mode);
    for (int y = 71; y <= 475; ++y)
      for (int x = 193; x <= 634; ++x)
        ASSERT_EQ(shown.pixel(x, y), drawn[static_cast<std::size_t>(y) * 640 + x])
            << name(mode) << ": the text area at " << x << "," << y;
    const auto closed = run(start(mode) + help + "key x\nsnap /dev/null\n", mode);
    EXPECT_EQ(closed.screen, reading.screen) << name(mode);
  }
}

TEST_P(ReadingOfEachSpread, PrintsItsOwnPrintoutInBothModes) {
  for (const InputMode mode : kModes) {
    auto log = std::make_shared<PrinterLog>();
    const std::string print = mode == InputMode::Keyboard ? "key p\n" : kPrintCell;
    const auto r = run(start(mode) + print + "key q\n", mode, log);
    EXPECT_EQ(r.exit_code, 0) << name(mode);
    EXPECT_EQ(r.state.SendBack, spread().codes(mode).print_code) << name(mode);
    EXPECT_EQ(log->jobs, 1) << name(mode);
    EXPECT_EQ(log->bytes, expected_printout()) << name(mode);
  }
}

// After the printer error screen the reading goes on in the mode it was read
// in: a position key turns a card over in the keyboard menu, a click on a card
// in the mouse menu, and neither does in the other mode's menu.
TEST_P(ReadingOfEachSpread, AfterAPrinterErrorTheSameReadingGoesOnInItsMode) {
  const auto deal = testing::known_deal(kClock);
  for (const InputMode mode : kModes) {
    const InputMode other = mode == InputMode::Keyboard ? InputMode::Mouse : InputMode::Keyboard;
    const std::string print = mode == InputMode::Keyboard ? "key p\n" : kPrintCell;
    const std::string error = start(mode) + print + "key y\n";
    auto log = std::make_shared<PrinterLog>();
    log->statuses = {kNotSelected};
    const auto own = run(error + reveal(mode, 1), mode, log);
    EXPECT_EQ(log->jobs, 0) << name(mode);
    EXPECT_EQ(own.state.opt, spread().codes(mode).opt) << name(mode);
    EXPECT_EQ(own.state.CardNo, deal.cards[0]) << name(mode) << ": its own menu reveals";

    auto again = std::make_shared<PrinterLog>();
    again->statuses = {kNotSelected};
    const auto foreign = run(error + reveal(other, 1), mode, again);
    EXPECT_EQ(foreign.state.CardNo, 0) << name(mode) << ": not the other mode's menu";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ReadingOfEachSpread,
                         ::testing::Range<std::size_t>(0, spreads().size()),
                         [](const auto& param_info) {
                           return std::string(1, spread_at(param_info.param).key);
                         });

}  // namespace
}  // namespace corvalet::catalogue
