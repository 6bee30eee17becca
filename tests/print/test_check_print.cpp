// SPDX-License-Identifier: GPL-2.0-or-later
// The print request: three status reads with their own tests, then the
// printout or the printer error screen, and the menu it goes back into.

#include <gtest/gtest.h>

#include <array>

#include "catalogue/spreads.h"
#include "print/check_print.h"
#include "support/known_deals.h"
#include "support/machine.h"
#include "support/recording_printer.h"

namespace corvalet {
namespace {

using testing::PrinterLog;

enum class Outcome { Printout, ErrorScreen };

struct StatusCase {
  const char* name;
  std::array<std::uint8_t, 3> reads;
  Outcome outcome;
  int reads_taken;
};

// A program on a reading of the Star spread, with keys ready for the
// error screen's wait.
class PrintRequest : public ::testing::Test {
 protected:
  PrintRequest() {
    pc_.gfx().init_mode();
    const auto deal = testing::known_deal(1000000);
    program_.state.CardNumber = deal.cards;
    program_.state.P = deal.orientations;
    program_.state.SendBack = 14;
  }
  const catalogue::Spread& star_ = *catalogue::spread_by_key('A');
  const NextScreen star_menu_ = catalogue::position_menu(star_, InputMode::Keyboard);
  std::optional<NextScreen> check() {
    return print::CheckPrint(program_, star_, InputMode::Keyboard);
  }
  std::shared_ptr<PrinterLog> log_ = std::make_shared<PrinterLog>();
  testing::Machine machine_{{.printer = testing::recording_printer(log_)}, "key x\nkey y\n"};
  platform::Pc& pc_ = machine_.pc();
  Program& program_ = machine_.program();
};

void PrintTo(const StatusCase& c, std::ostream* out) {
  *out << c.name;
}

class StatusSequence : public PrintRequest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusSequence, PrintsOnlyWhenEachReadPassesItsTest) {
  const StatusCase& c = GetParam();
  log_->statuses.assign(c.reads.begin(), c.reads.end());
  const std::optional<NextScreen> next = check();
  EXPECT_EQ(log_->status_reads, c.reads_taken);
  if (c.outcome == Outcome::Printout) {
    EXPECT_EQ(next, std::nullopt);
    EXPECT_TRUE(log_->bytes.starts_with("THE STAR SPREAD \n\n\n\r"));
    EXPECT_EQ(pc_.getch(), 'x') << "the keys are left for the menu";
  } else {
    EXPECT_EQ(next, star_menu_);
    EXPECT_EQ(log_->bytes, "") << "nothing goes to the printer before the check passes";
    EXPECT_EQ(log_->jobs, 0);
    EXPECT_EQ(pc_.getch(), 'y') << "the error screen takes one key";
  }
}

INSTANTIATE_TEST_SUITE_P(
    CheckPrint, StatusSequence,
    ::testing::Values(StatusCase{"ReadyThreeTimes", {0x90, 0x90, 0x90}, Outcome::Printout, 3},
                      StatusCase{"NotSelectedFirst", {0x80, 0x90, 0x90}, Outcome::ErrorScreen, 1},
                      StatusCase{"OutOfPaperSecond", {0x90, 0x38, 0x90}, Outcome::ErrorScreen, 2},
                      StatusCase{"BusyThird", {0x90, 0x90, 0x10}, Outcome::ErrorScreen, 3},
                      StatusCase{"PaperOutThird", {0x90, 0x90, 0x30}, Outcome::ErrorScreen, 3},
                      StatusCase{"AcknowledgeThird", {0x90, 0x90, 0xD0}, Outcome::ErrorScreen, 3},
                      StatusCase{"NotSelectedThird", {0x90, 0x90, 0x80}, Outcome::ErrorScreen, 3},
                      // Each read is tested for its own value only.
                      StatusCase{"OutOfPaperFirst", {0x38, 0x90, 0x90}, Outcome::Printout, 3},
                      StatusCase{"NotSelectedSecond", {0x90, 0x80, 0x90}, Outcome::Printout, 3}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PrintRequest, APrintoutThePrinterLosesEndsOnTheErrorScreen) {
  log_->refuse_jobs = true;
  EXPECT_EQ(check(), star_menu_);
  EXPECT_EQ(log_->jobs, 1);
  EXPECT_EQ(pc_.getch(), 'y');
}

TEST_F(PrintRequest, NoPrinterAtAllIsNotReady) {
  pc_.attach_printer(nullptr);
  EXPECT_EQ(check(), star_menu_);
}

// The reading's own menu in the request's mode, for every spread: the screen
// loop hands the menu the spread, and nothing is read back from SendBack.
TEST(PrinterError, GoesBackToThePositionMenuOfTheReadingInTheRequestsMode) {
  for (const catalogue::Spread& spread : catalogue::spreads()) {
    for (const InputMode mode : {InputMode::Keyboard, InputMode::Mouse}) {
      testing::Machine m({}, "key x\n");
      m.gfx().init_mode();
      m.pc().attach_printer(nullptr);
      const NextScreen menu{
          mode == InputMode::Keyboard ? ScreenId::PositionKeyboard : ScreenId::PositionMouse,
          catalogue::index_of(spread)};
      EXPECT_EQ(print::CheckPrint(m.program(), spread, mode), menu)
          << spread.key << (mode == InputMode::Keyboard ? " keyboard" : " mouse");
    }
  }
}

}  // namespace
}  // namespace corvalet
