// SPDX-License-Identifier: GPL-2.0-or-later
// The printouts byte for byte: every spread from a real keyboard reading, the
// 3-card layout worked through line by line, and two printouts in a row.

#include <gtest/gtest.h>

#include "catalogue/spreads.h"
#include "expected_printouts.h"
#include "print/printout.h"
#include "support/harness.h"
#include "support/known_deals.h"
#include "support/recording_printer.h"

namespace corvalet {
namespace {

using testing::expected_printout;
using testing::ExpectedSpread;
using testing::PrinterLog;

constexpr std::int64_t kClock = 1000000;

testing::RunResult run_with_log(const std::string& script, const std::shared_ptr<PrinterLog>& log) {
  testing::RunOptions options;
  options.clock_s = kClock;
  options.music = false;
  options.printer = testing::recording_printer(log);
  return testing::run_script(script, std::move(options));
}

std::string describe(const ExpectedSpread& s) {
  return std::string(1, s.key);
}

class EverySpread : public ::testing::TestWithParam<ExpectedSpread> {};

TEST_P(EverySpread, PrintsTheWholeDealAsStoredWithNothingAround) {
  const ExpectedSpread& spread = GetParam();
  const auto deal = testing::known_deal(kClock);
  auto log = std::make_shared<PrinterLog>();
  // The cards are never turned over on screen: the printout covers them all.
  const auto r = run_with_log(
      std::string("key x\nkey ") + static_cast<char>(spread.key + 32) + "\nkey p\nkey q\n", log);
  ASSERT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.state.SendBack, spread.keyboard_code);
  EXPECT_EQ(log->bytes, expected_printout(spread, deal.cards, deal.orientations));
  EXPECT_EQ(log->jobs, 1);
  EXPECT_EQ(log->bytes.find('\f'), std::string::npos);
  // The last position's card and orientation stay in the printing variables.
  const std::size_t last = spread.headings.size() - 1;
  EXPECT_EQ(r.state.CardNumber, deal.cards[last]);
  EXPECT_EQ(r.state.Positive, deal.orientations[last]);
}

INSTANTIATE_TEST_SUITE_P(Printouts, EverySpread, ::testing::ValuesIn(testing::expected_spreads()),
                         [](const auto& param_info) { return describe(param_info.param); });

TEST(Printouts, TwoInARowFollowEachOtherWithNothingBetween) {
  const auto deal = testing::known_deal(kClock);
  auto log = std::make_shared<PrinterLog>();
  const auto r = run_with_log("key x\nkey a\nkey p\nkey p\nkey q\n", log);
  ASSERT_EQ(r.exit_code, 0);
  const std::string one =
      expected_printout(testing::expected_spreads()[1], deal.cards, deal.orientations);
  EXPECT_EQ(log->bytes, one + one);
  EXPECT_EQ(log->jobs, 2);
}

// A Program of its own, for printouts of a reading set by hand.
class DirectPrint : public ::testing::Test {
 protected:
  // The printout of a reading of the spread with this main-menu key.
  std::string print(char key) {
    EXPECT_TRUE(print::Print(program_, *catalogue::spread_by_key(key), InputMode::Keyboard));
    return log_->bytes;
  }
  std::shared_ptr<PrinterLog> log_ = std::make_shared<PrinterLog>();
  testing::Machine machine_{{.printer = testing::recording_printer(log_)}};
  Program& program_ = machine_.program();
};

// The paper as it comes out: a line feed starts a line, a carriage return
// only goes back to its start.
std::vector<std::string> paper_lines(const std::string& bytes) {
  std::vector<std::string> lines(1);
  for (char c : bytes) {
    if (c == '\n') lines.emplace_back();
    if (c != '\n' && c != '\r') lines.back() += c;
  }
  if (lines.back().empty()) lines.pop_back();  // the line the paper stops at
  return lines;
}

TEST_F(DirectPrint, ThreeCardLayoutLineByLine) {
  // Card 1 upright, card 22 reversed, card 33 upright; cards 22 and 33 have
  // no subtitle.
  program_.state.CardNumberN = {1, 22, 33};
  program_.state.P = {1, 2, 1};
  const std::string bytes = print('E');
  const deck::CardRecord& c1 = deck::kCardCatalogue[0];
  const deck::CardRecord& c22 = deck::kCardCatalogue[21];
  const deck::CardRecord& c33 = deck::kCardCatalogue[32];
  const auto text = [](std::string_view line) {  // the line without its line end
    return std::string(line.substr(0, line.find('\n')));
  };
  const std::vector<std::string> expected = {"THE 3 CARD PAST PRESENT FUTURE SPREAD ",
                                             "",
                                             "",
                                             "THE DOMINATE BASIC CONDITIONS OF THE PAST: ",
                                             text(c1.print_name),
                                             text(c1.print_subtitle),
                                             "",
                                             text(c1.print_attributes[0]),
                                             text(c1.print_attributes[1]),
                                             "",
                                             "AN ILLUSTRATION OF THE PRESENT: ",
                                             "Card Number 22 - THE FOOL ",
                                             "",
                                             text(c22.print_challenges[0]),
                                             text(c22.print_challenges[1]),
                                             "",
                                             "THE RESULT OF YOUR PRESENT ACTION: ",
                                             text(c33.print_name),
                                             "",
                                             text(c33.print_attributes[0]),
                                             text(c33.print_attributes[1]),
                                             "",
                                             "",
                                             "",
                                             std::string(print::kFooterNotice),
                                             "",
                                             "Not for Commercial use - For Entertainment Only ",
                                             ""};
  EXPECT_EQ(paper_lines(bytes), expected);
  EXPECT_TRUE(text(c33.print_name).starts_with("Card Number 33 - "));
  EXPECT_TRUE(c1.print_subtitle.starts_with(std::string(16, ' ') + "MASTER"));
  EXPECT_TRUE(c22.print_challenges[0].starts_with("CHALLANGES: "));
  // Line feed before carriage return throughout, exactly as stored.
  EXPECT_EQ(bytes, expected_printout(testing::expected_spreads()[8], program_.state.CardNumberN,
                                     program_.state.P));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      EXPECT_EQ(bytes[i - 1], '\n') << "at " << i;
    }
  }
}

TEST_F(DirectPrint, NoCardOrNoOrientationPrintsLess) {
  // Position 1 holds no card, 2 a card in neither orientation, 3 the top card.
  program_.state.CardNumberN = {0, 8, 44};
  program_.state.P = {1, 3, 2};
  const deck::CardRecord& c8 = deck::kCardCatalogue[7];
  const std::string bytes = print('E');
  EXPECT_EQ(bytes,
            "THE 3 CARD PAST PRESENT FUTURE SPREAD \n\n\n\r"
            "THE DOMINATE BASIC CONDITIONS OF THE PAST: \n\r"
            "AN ILLUSTRATION OF THE PRESENT: \n\r" +
                std::string(c8.print_name) + std::string(c8.print_subtitle) +
                "THE RESULT OF YOUR PRESENT ACTION: \n\r" + testing::card_block(44, 2) +
                testing::footer("\n\n\r"));
}

// The printout is the reading's, handed over by its menu: SendBack is only
// written for whoever reads it, never read back to choose the printout.
TEST_F(DirectPrint, IsTheReadingsWhateverSendBackHolds) {
  program_.state.CardNumberN = {1, 22, 33};
  program_.state.P = {1, 2, 1};
  const std::string ppf3 = print('E');
  for (std::int32_t code : {0, 12, 23, -11, 0x10000 + 14}) {
    log_->bytes.clear();
    program_.state.SendBack = code;
    EXPECT_EQ(print('E'), ppf3) << code;
  }
}

}  // namespace
}  // namespace corvalet
