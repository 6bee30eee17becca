// SPDX-License-Identifier: GPL-2.0-or-later
// The print request: three status reads with their own tests, then the
// printout or the printer error screen, and the menu it goes back into.

#include <gtest/gtest.h>

#include <array>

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
  const std::optional<ScreenId> next = print::CheckPrint(program_);
  EXPECT_EQ(log_->status_reads, c.reads_taken);
  if (c.outcome == Outcome::Printout) {
    EXPECT_EQ(next, std::nullopt);
    EXPECT_TRUE(log_->bytes.starts_with("THE STAR SPREAD \n\n\n\r"));
    EXPECT_EQ(pc_.getch(), 'x') << "the keys are left for the menu";
  } else {
    EXPECT_EQ(next, ScreenId::PositionKeyboard);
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
  EXPECT_EQ(print::CheckPrint(program_), ScreenId::PositionKeyboard);
  EXPECT_EQ(log_->jobs, 1);
  EXPECT_EQ(pc_.getch(), 'y');
}

TEST_F(PrintRequest, NoPrinterAtAllIsNotReady) {
  pc_.attach_printer(nullptr);
  EXPECT_EQ(print::CheckPrint(program_), ScreenId::PositionKeyboard);
}

TEST(PrinterError, GoesBackToThePositionMenuOfTheRequestsMode) {
  struct Case {
    std::int32_t send_back;
    ScreenId menu;
  };
  for (const Case c :
       {Case{1, ScreenId::PositionMouse}, Case{3, ScreenId::PositionMouse},
        Case{11, ScreenId::PositionMouse}, Case{12, ScreenId::PositionKeyboard},
        Case{14, ScreenId::PositionKeyboard}, Case{22, ScreenId::PositionKeyboard}}) {
    testing::Machine m({}, "key x\n");
    m.gfx().init_mode();
    m.state().SendBack = c.send_back;
    EXPECT_EQ(print::CheckPrint(m.program()), c.menu) << c.send_back;
  }
}

}  // namespace
}  // namespace corvalet
