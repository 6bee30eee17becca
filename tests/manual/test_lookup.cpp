// SPDX-License-Identifier: GPL-2.0-or-later
// The lookup end to end, headless: what each entry shows, where each key
// leads and what the prompt row holds afterwards.

#include <gtest/gtest.h>

#include <string>

#include "../support/harness.h"
#include "console_cells.h"
#include "deck/panel.h"
#include "support/known_deals.h"

namespace corvalet::manual {
namespace {

using corvalet::testing::run_script;
using corvalet::testing::RunResult;

constexpr int kScriptEnded = 3;
constexpr int kPromptRow = 9;
constexpr int kPromptColumn = 29;
constexpr int kEnterColumn = 54;
constexpr int kPromptWidth = 50;  // up to and including the field's two cells
constexpr int kPanelLeft = 230;

// The prompt row as the lookup writes it, field blank.
std::string prompt_row(int previous) {
  std::string row = "Previous Card Number: " + std::to_string(previous);
  row.resize(kEnterColumn - kPromptColumn, ' ');
  row += "Enter New Card Number:   ";
  return row;
}

std::string prompt_shown(const RunResult& r) {
  return testing::text_at(r.screen, kPromptColumn, kPromptRow, kPromptWidth);
}

// The panel of `card` with both texts, drawn alone on a blank screen.
std::vector<std::uint8_t> reference_panel(int card) {
  corvalet::testing::Machine m;
  m.gfx().init_mode();
  m.state().Positive = 3;
  deck::Hea(m.program(), card);
  return m.screen();
}

// The attribute and challenge rows, x 230 to the frame, y 240 to 447.
bool panel_matches(const RunResult& r, int card) {
  const auto want = reference_panel(card);
  for (int y = 240; y < 448; ++y)
    for (int x = kPanelLeft; x < 635; ++x)
      if (r.pixel(x, y) != want[static_cast<std::size_t>(y) * 640 + x]) return false;
  return true;
}

bool any_in_rows(const RunResult& r, int colour, int x0, int x1, int y0, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (r.pixel(x, y) == colour) return true;
  return false;
}

// Everything right of the side picture below the prompt row is blank.
bool nothing_shown(const RunResult& r) {
  for (int y = 150; y < 476; ++y)
    for (int x = 212; x < 635; ++x)
      if (r.pixel(x, y) != 0) return false;
  return true;
}

const std::string kOpen = "key x\nkey l\n";

TEST(ManualLookup, FirstPromptAndTune) {
  const RunResult r = run_script(kOpen);
  EXPECT_EQ(r.exit_code, kScriptEnded);
  EXPECT_EQ(prompt_shown(r), prompt_row(0));
  ASSERT_FALSE(r.music.empty());
  EXPECT_EQ(r.music.back(), "MUSIC /Q /START:7");
}

TEST(ManualLookup, ShowsTheCardWithBothTexts) {
  const RunResult r = run_script(kOpen + "text 44\nkey enter\n");
  EXPECT_EQ(r.exit_code, kScriptEnded);
  EXPECT_EQ(r.state.CardNo, 44);
  EXPECT_EQ(r.state.Positive, 3);
  EXPECT_TRUE(any_in_rows(r, 15, kPanelLeft, 634, 240, 247));
  EXPECT_TRUE(any_in_rows(r, 14, kPanelLeft, 634, 360, 367));
  EXPECT_TRUE(panel_matches(r, 44));
}

class OutOfRange : public ::testing::TestWithParam<const char*> {};

TEST_P(OutOfRange, ShowsNothingAndAsksAgain) {
  const RunResult r = run_script(kOpen + "text " + GetParam() + "\nkey enter\n");
  EXPECT_EQ(r.exit_code, kScriptEnded);
  EXPECT_EQ(r.state.CardNo, 0);
  EXPECT_TRUE(nothing_shown(r));
  // The field is blank again: no digit of the refused entry is left.
  EXPECT_EQ(prompt_shown(r), prompt_row(0));
}

INSTANTIATE_TEST_SUITE_P(Entries, OutOfRange, ::testing::Values("45", "0", "00", "99"),
                         [](const auto& param_info) {
                           return "Typed" + std::string(param_info.param);
                         });

TEST(ManualLookup, PreviousCardIsTheLastOneRevealedInAReading) {
  // Star spread, position A revealed, back to the main menu, then the lookup.
  const RunResult r = run_script("key x\nkey a\nkey a\nkey x\nkey esc\nkey l\n");
  const int revealed = corvalet::testing::known_deal(1000000).cards[0];
  EXPECT_EQ(r.state.CardNo, revealed);
  EXPECT_EQ(prompt_shown(r), prompt_row(revealed));
}

TEST(ManualLookup, AnyKeyAfterACardReturnsToThePrompt) {
  const RunResult r = run_script(kOpen + "text 44\nkey enter\nkey esc\n");
  EXPECT_EQ(r.exit_code, kScriptEnded);
  EXPECT_EQ(r.state.card_number, 44);
  EXPECT_TRUE(nothing_shown(r));
  EXPECT_EQ(prompt_shown(r), prompt_row(44));
}

TEST(ManualLookup, PromptRewrittenCleanlyOverALongerNumber) {
  const RunResult r = run_script(kOpen + "text 12\nkey enter\nkey x\ntext 5\nkey enter\nkey x\n");
  EXPECT_EQ(prompt_shown(r), prompt_row(5));
}

TEST(ManualLookup, EscAtThePromptLeavesForTheKeyboardMainMenu) {
  // Upper-case Q is ignored by the field and ends the program from the main menu.
  const RunResult r = run_script(kOpen + "text 44\nkey enter\nkey esc\nkey esc\nkey Q\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.state.card_number, 0);
  EXPECT_EQ(r.state.CardNo, 44);
}

TEST(ManualLookup, LowerCaseQEndsTheProgram) {
  EXPECT_EQ(run_script(kOpen + "key 4\nkey q\n").exit_code, 0);
}

TEST(ManualLookup, UpperCaseQAndZAreIgnored) {
  const RunResult r = run_script(kOpen + "key Q\nkey Z\n");
  EXPECT_EQ(r.exit_code, kScriptEnded);
  EXPECT_TRUE(nothing_shown(r));
}

TEST(ManualLookup, EmptyEnterBeforeAnyEntryOnlyAsksAgain) {
  const RunResult r = run_script(kOpen + "key enter\n");
  EXPECT_EQ(r.exit_code, kScriptEnded);
  EXPECT_EQ(r.state.CardNo, 0);
  EXPECT_TRUE(nothing_shown(r));
  EXPECT_EQ(prompt_shown(r), prompt_row(0));
}

TEST(ManualLookup, EmptyEnterTakesTheLastEntryAgainInALaterLookup) {
  const RunResult r = run_script(kOpen + "text 12\nkey enter\nkey x\nkey esc\nkey l\nkey enter\n");
  EXPECT_EQ(r.state.card_number, 12);
  EXPECT_EQ(r.state.input_string, "12");
  EXPECT_TRUE(panel_matches(r, 12));
}

}  // namespace
}  // namespace corvalet::manual
