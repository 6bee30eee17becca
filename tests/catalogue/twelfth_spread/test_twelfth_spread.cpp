// SPDX-License-Identifier: GPL-2.0-or-later
// A spread added as a row of the table, with its layout and help page, and
// nothing else: the program built on the test table of twelve spreads takes
// it on its main menu in both modes. The readings of all twelve, the new one
// among them, are ../test_every_spread.cpp's, built into this program too.

#include <gtest/gtest.h>

#include <string>

#include "catalogue/main_menu.h"
#include "catalogue/spreads.h"
#include "support/harness.h"
#include "twelfth_spread/moon_spread.h"

namespace corvalet::catalogue {
namespace {

TEST(TwelfthSpread, IsTheTwelfthRowOfTheTableTheProgramRunsWith) {
  ASSERT_EQ(spreads().size(), kSpreadTable.size() + 1);
  EXPECT_EQ(&spreads().back(), &moon_spread());
  EXPECT_EQ(moon_spread().key, 'M');
  EXPECT_EQ(table_fault(spreads(), kManualEntry), "");
}

TEST(TwelfthSpread, TheMainBarMakesRoomForItsCell) {
  const char* const quoted[] = {
      "╔═════════╦══════════════════════════════════════════════════════════╦═════════╗",
      "║ Q. Quit ║                                                          ║ Esc Main║",
      "╠═════════╬══════════════════════════════════════════════════════════╬═════════╣",
      "║ W. Mouse║                  Card Spread Selection Menu              ║ Z. Info ║",
      "╠═════════╬═══════════╦═══════════════╦═════════╦═════════╦══════════╩╦════════╣",
      "║ A. Star ║ B. Celtic ║ C. Quest & Ans║ D. Daily║ E. 3 PPF║ F. Classic║ M. Moon║",
      "╠═════════╩═╦═════════╩═╦═════════════╩═══╦═════╩═════╦═══╩══════╦════╩════════╣",
      "║ G. Planet ║ H. French ║ I. Consequences ║ J. Weekly ║ K. 9 PPF ║ L. Manual   ║",
      "╚═══════════╩═══════════╩═════════════════╩═══════════╩══════════╩═════════════╝",
  };
  for (int i = 0; i < screen::kBarRows; ++i)
    EXPECT_EQ(main_bar()[static_cast<std::size_t>(i)], screen::to_cp437(quoted[i])) << "row " << i;
}

TEST(TwelfthSpread, ItsMainMenuCellSitsAtTheEndOfTheFirstLine) {
  const MainMenuCell* moon = nullptr;
  for (const MainMenuCell& cell : main_menu_cells())
    if (cell.spread == &moon_spread()) moon = &cell;
  ASSERT_NE(moon, nullptr);
  EXPECT_EQ(moon->choice, 19);
  EXPECT_EQ(moon->rect.x_min, 8 * 70 + 6);
  EXPECT_EQ(moon->rect.x_max, 634);
  EXPECT_EQ(moon->rect.y_min, 36);
  EXPECT_EQ(moon->rect.y_max, 50);
}

TEST(TwelfthSpread, ItsLayoutIsDrawnFaceDown) {
  const auto before = testing::run_script("key x\nsnap /dev/null\n");
  const auto r = testing::run_script("key x\nkey m\nsnap /dev/null\n");
  EXPECT_EQ(r.state.pattern, 12);
  for (const deck::LayoutCard& card : moon_spread().layout) {
    EXPECT_EQ(before.pixel(card.x + 33, card.y + 46), 0) << card.letter;
    EXPECT_NE(r.pixel(card.x + 33, card.y + 46), 0) << card.letter << ": its card back";
    EXPECT_EQ(r.pixel(card.bar.left + 1, card.bar.top), 0) << card.letter << ": its bar";
  }
}

}  // namespace
}  // namespace corvalet::catalogue
