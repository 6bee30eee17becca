// SPDX-License-Identifier: GPL-2.0-or-later
// Whole readings from the keyboard, run headless with a frozen clock.

#include <gtest/gtest.h>

#include "support/harness.h"
#include "support/known_deals.h"
#include "support/recording_printer.h"

namespace corvalet {
namespace {

using testing::run_script;
using testing::RunOptions;

// Must equal the harness's default clock, because the runs leave it unset and known_deal works out
// the expected cards from this value.
constexpr std::int64_t kClock = 1000000;

// Both ends of each range are included. One matching pixel is enough, so the helper shows that
// text of a colour is present in a band, not what it says.
bool colour_in_row(const testing::RunResult& r, int x0, int x1, int y0, int y1, int colour) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (r.pixel(x, y) == colour) return true;
  return false;
}

TEST(Readings, CelticCrossRoadOfOneReading) {
  const auto deal = testing::known_deal(kClock);
  auto log = std::make_shared<testing::PrinterLog>();
  RunOptions o;
  o.printer = std::make_unique<testing::RecordingPrinter>(log);
  const auto r = run_script("key x\nkey b\nkey c\nkey x\nkey p\nkey esc\nkey q\n", std::move(o));
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(log->jobs, 1);
  // rfind with position 0 can match only at the very start, so this is a prefix test that does not
  // search the whole printout.
  EXPECT_EQ(log->bytes.rfind("THE CELTIC CROSS SPREAD \n\n\n\r", 0), 0u);
  EXPECT_EQ(r.state.opt, 3);
  EXPECT_EQ(r.state.pattern, 2);
  EXPECT_EQ(r.state.SendBack, 19);
  // The card turned by key C, index 2 of the deal. Printing does not change it, unlike CardNumber
  // below.
  EXPECT_EQ(r.state.CardNo, deal.cards[2]);
  // The printout leaves the last position's card and orientation behind.
  EXPECT_EQ(r.state.Positive, deal.orientations[9]);
  EXPECT_EQ(r.state.CardNumber, deal.cards[9]);
  // All thirteen dealt cards are compared, though the last position of this spread is index 9.
  for (int k = 0; k < 13; ++k) {
    EXPECT_EQ(r.state.CardNumberN[k], deal.cards[k]);
    EXPECT_EQ(r.state.P[k], deal.orientations[k]);
  }
  EXPECT_EQ(r.music,
            (std::vector<std::string>{"MUSIC /Q /START:1", "MUSIC /Q /STOP", "MUSIC /Q /START:5"}));
  // Back on the main menu: the card back at (380, 216) and the main bar's title cell.
  EXPECT_EQ(r.pixel(89, 22), 12);
  EXPECT_EQ(r.pixel(400, 310), 0);
}

TEST(Readings, RevealShowsHeadingAndTextsInTheOrientationsColour) {
  const auto deal = testing::known_deal(kClock);
  const auto r = run_script("key x\nkey b\nkey c\n");  // ends while the card is shown
  EXPECT_EQ(r.exit_code, 3);
  // Orientation 1 is drawn in colour 15 and the other in 14.
  const int colour = deal.orientations[2] == 1 ? 15 : 14;
  EXPECT_TRUE(colour_in_row(r, 230, 520, 220, 227, colour)) << "heading at (230, 220)";
  EXPECT_TRUE(colour_in_row(r, 230, 600, 240, 247, colour)) << "first text line";
  // 14 + 15 - colour gives the colour not in use: 14 when the text is 15, and 15 when it is 14.
  EXPECT_FALSE(colour_in_row(r, 230, 630, 360, 447, 14 + 15 - colour)) << "other text absent";
  EXPECT_TRUE(colour_in_row(r, 230, 600, 80, 110, 12)) << "title in the Gothic font";
}

TEST(Readings, ClassicHousesHaveTwoHeadingLines) {
  const auto r = run_script("key x\nkey f\nkey a\n");
  EXPECT_EQ(r.state.opt, 11);
  // Takes the orientation from the run's own state, which the reveal has just set, so no known
  // deal is needed.
  const int colour = r.state.Positive == 1 ? 15 : 14;
  EXPECT_TRUE(colour_in_row(r, 230, 420, 200, 207, colour));
  EXPECT_TRUE(colour_in_row(r, 230, 600, 220, 227, colour));
}

// Keys that mean nothing leave the screen and the state exactly as they were.
struct IgnoredKeys {
  // Names the test case, so it must be unique and free of spaces and punctuation.
  const char* name;
  // Script lines that lead to the screen under test; "key x" gets past the opening.
  const char* before;
  // Each line must end with a line feed, as the snap command is appended directly after it.
  const char* keys;
};

// GoogleTest finds this by argument lookup and prints the name in its messages instead of the
// struct's raw bytes.
void PrintTo(const IgnoredKeys& c, std::ostream* out) {
  *out << c.name;
}

class IgnoredKeysTest : public ::testing::TestWithParam<IgnoredKeys> {};

// Runs the same script with and without the extra keys. The clock is frozen, so both deal the same
// cards and any difference comes from the keys. Exit code 3 shows that none of them ended the
// program.
TEST_P(IgnoredKeysTest, ChangeNothing) {
  const auto& c = GetParam();
  const auto plain = run_script(std::string(c.before) + "snap /dev/null\n");
  const auto noisy = run_script(std::string(c.before) + c.keys + "snap /dev/null\n");
  EXPECT_EQ(noisy.exit_code, 3);
  EXPECT_EQ(noisy.screen, plain.screen);
  EXPECT_EQ(noisy.state.CardNo, plain.state.CardNo);
  EXPECT_EQ(noisy.state.opt, plain.state.opt);
  EXPECT_EQ(noisy.music, plain.music);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, IgnoredKeysTest,
    ::testing::Values(
        IgnoredKeys{
            "MainMenu", "key x\n",
            "key esc\nkey m\nkey n\nkey o\nkey p\nkey r\nkey v\nkey x\nkey y\nkey 5\nkey enter\n"
            "key up\nkey f1\nkey f10\nkey f12\nkey del\nkey space\n"},
        IgnoredKeys{
            "DailyPositions", "key x\nkey d\n",
            "key b\nkey c\nkey e\nkey j\nkey m\nkey w\nkey 1\nkey enter\nkey f1\nkey left\n"},
        IgnoredKeys{"StarPastItsPositions", "key x\nkey a\n",
                    "key f\nkey m\nkey w\nkey home\nkey tab\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The letter is tried both on the main menu and on the reading's menu.
TEST(Readings, LowerCaseActsAsItsCapital) {
  const auto lower = run_script("key x\nkey g\nkey e\nsnap /dev/null\n");
  const auto upper = run_script("key x\nkey G\nkey E\nsnap /dev/null\n");
  EXPECT_EQ(lower.state.opt, 7);
  EXPECT_EQ(lower.screen, upper.screen);
  EXPECT_EQ(lower.state.CardNo, upper.state.CardNo);
}

// Q here only closes the information screen. The script then runs out with the program still
// going, hence 3 and not 0.
TEST(Readings, InfoScreenThenQLeavesTheProgramRunning) {
  const auto r = run_script("key x\nkey z\nkey q\n");
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.pixel(300, 200), 0) << "text area cleared again";
  EXPECT_EQ(r.pixel(400, 310), 0);
}

// Going back into the spread stops its tune and starts it again, even though the number is the
// same, so START:11 appears twice. The clock does not move, so the second deal still has the known
// first card.
TEST(Readings, SameSpreadTwiceDealsAgainWithItsTune) {
  const auto r = run_script("key x\nkey j\nkey esc\nkey j\nkey a\nkey x\nkey q\n");
  EXPECT_EQ(r.music,
            (std::vector<std::string>{"MUSIC /Q /START:1", "MUSIC /Q /STOP", "MUSIC /Q /START:11",
                                      "MUSIC /Q /STOP", "MUSIC /Q /START:11"}));
  EXPECT_EQ(r.state.CardNo, testing::known_deal(kClock).cards[0]);
}

// Both runs end on the Star reading, one of them by way of its help page, and the whole screens
// must match.
TEST(Readings, HelpPageRestoresTheLayoutAndKeepsTheCardArea) {
  const auto before = run_script("key x\nkey a\nsnap /dev/null\n");
  const auto after = run_script("key x\nkey a\nkey z\nkey x\nsnap /dev/null\n");
  EXPECT_EQ(after.screen, before.screen);
}

TEST(Readings, EscAfterARevealReturnsToTheReadingFirst) {
  const auto r = run_script("key x\nkey h\nkey a\nkey esc\nsnap /dev/null\n");
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.pixel(89, 22), 12);
  EXPECT_EQ(r.state.opt, 4) << "still in the French Cross";
  // The second run sends one more Esc before Q, and its exit code 0 shows that Q then ended the
  // program.
  const auto again = run_script("key x\nkey h\nkey a\nkey esc\nkey esc\nkey q\n");
  EXPECT_EQ(again.exit_code, 0);
}

}  // namespace
}  // namespace corvalet
