// SPDX-License-Identifier: GPL-2.0-or-later
// Mouse mode: the cells the clicks hit, and whole readings by clicks.

#include <gtest/gtest.h>

#include "catalogue/spreads.h"
#include "spreads/mouse_cells.h"
#include "support/harness.h"
#include "support/known_deals.h"
#include "support/recording_printer.h"

namespace corvalet {
namespace {

using catalogue::HitRect;
using testing::RunOptions;

// Inside hits; on any of the four bounds nothing.
void expect_strict(const HitRect& r, std::int16_t expected, auto hit, const std::string& what) {
  // The bounds themselves lie outside the cell. For {5, 82, 4, 18} the centre is (43, 11), the
  // corner pixels tried are (6, 5) and (81, 17), and x = 5 or 82 and y = 4 or 18 must miss.
  const int cx = (r.x_min + r.x_max) / 2;
  const int cy = (r.y_min + r.y_max) / 2;
  EXPECT_EQ(hit(cx, cy), expected) << what << " centre";
  EXPECT_EQ(hit(r.x_min + 1, r.y_min + 1), expected) << what << " first pixel inside";
  EXPECT_EQ(hit(r.x_max - 1, r.y_max - 1), expected) << what << " last pixel inside";
  // Each edge point keeps the other coordinate at the centre, so just one bound is tested at a
  // time. The check only asks that this cell is not reported, whatever else the point may hit.
  for (auto [x, y] : {std::pair{r.x_min, cy}, {r.x_max, cy}, {cx, r.y_min}, {cx, r.y_max}})
    EXPECT_NE(hit(x, y), expected) << what << " edge " << x << "," << y;
}

// Positions are numbered from 1 because 0 is the answer for a point in no cell.
TEST(MouseCells, EveryPositionAndBarCellIsStrictOnAllFourBounds) {
  for (const auto& s : catalogue::spreads()) {
    auto hit = [&s](int x, int y) { return spreads::position_menu_hit(s, x, y); };
    for (int i = 0; i < s.position_count(); ++i)
      expect_strict(s.positions[static_cast<std::size_t>(i)].mouse_cell,
                    static_cast<std::int16_t>(i + 1), hit,
                    std::string(1, s.key) + " position " + char('A' + i));
    // Only the left bound of this cell differs between spreads; the other bar cells are the same
    // for all of them.
    expect_strict({s.esc_main_x_min, 634, 4, 18}, spreads::kBarEscMain, hit,
                  std::string(1, s.key) + " Esc Main");
    expect_strict({5, 82, 4, 18}, spreads::kBarQuit, hit, "Q. Quit");
    expect_strict({5, 82, 20, 34}, spreads::kBarPrint, hit, "P. Print");
    // This cell starts at y = 19, one pixel above the Print cell's 20, so the two cannot share
    // their bounds.
    expect_strict({559, 634, 19, 34}, spreads::kBarInfo, hit, "Z. Info");
  }
}

TEST(MouseCells, GapsAndTheEscMainDifference) {
  const auto& celtic = *catalogue::spread_by_key('B');
  // Two cells stacked with their bounds side by side: 253 is the last row of position 1, 254 and
  // 255 are the bounds and hit nothing, and 256 is the first row of position 2.
  EXPECT_EQ(spreads::position_menu_hit(celtic, 360, 253), 1);
  EXPECT_EQ(spreads::position_menu_hit(celtic, 360, 254), 0);
  EXPECT_EQ(spreads::position_menu_hit(celtic, 360, 255), 0);
  EXPECT_EQ(spreads::position_menu_hit(celtic, 360, 256), 2);
  // At x = 560 the Daily and Classic bars have no Esc Main yet, while the Star bar's cell already
  // covers it.
  EXPECT_EQ(spreads::position_menu_hit(*catalogue::spread_by_key('D'), 560, 10), 0);
  EXPECT_EQ(spreads::position_menu_hit(*catalogue::spread_by_key('F'), 560, 10), 0);
  EXPECT_EQ(spreads::position_menu_hit(*catalogue::spread_by_key('A'), 560, 10),
            spreads::kBarEscMain);
  EXPECT_EQ(spreads::position_menu_hit(*catalogue::spread_by_key('A'), 300, 250), 0);
}

// The main menu's cells as the mouse main menu describes them, the spreads'
// and the lookup's made from the spread table.
TEST(MouseCells, MainMenuCellsAreStrictOnAllFourBounds) {
  struct Case {
    HitRect rect;
    std::int16_t choice;
    char key;  // of the spread it starts, 'L' for the lookup, 0 for neither
  };
  // Choices 5 to 16 do not follow the screen order, so rectangle and number must be changed as a
  // pair. The mode cell has the same rectangle as Print on a reading's bar; which one answers
  // depends on the screen.
  const Case cases[] = {
      {{5, 82, 4, 18}, spreads::kQuit, 0},
      {{559, 634, 4, 18}, spreads::kEscMain, 0},
      {{5, 98, 36, 50}, 5, 'A'},
      {{102, 194, 36, 50}, 6, 'B'},
      {{102, 194, 52, 66}, 7, 'H'},
      {{5, 98, 52, 66}, 8, 'G'},
      {{198, 338, 36, 50}, 9, 'C'},
      {{198, 338, 52, 66}, 10, 'I'},
      {{342, 434, 36, 50}, 11, 'D'},
      {{342, 434, 52, 66}, 12, 'J'},
      {{526, 634, 36, 50}, 13, 'F'},
      {{438, 522, 36, 50}, 14, 'E'},
      {{438, 522, 52, 66}, 15, 'K'},
      {{526, 634, 52, 66}, 16, 'L'},
      {{559, 634, 19, 34}, spreads::kInfo, 0},
      {{5, 82, 20, 34}, spreads::kMode, 0},
  };
  for (const auto& c : cases) {
    const std::string what = "cell " + std::to_string(c.choice);
    expect_strict(
        c.rect, c.choice, [](int x, int y) { return spreads::main_menu_hit(x, y).choice; }, what);
    const auto hit = spreads::main_menu_hit((c.rect.x_min + c.rect.x_max) / 2, c.rect.y_min + 1);
    // A cell leads to a spread, to the lookup or to neither, and this folds the three cases into
    // one character to compare with the table.
    EXPECT_EQ(hit.spread ? hit.spread->key : hit.manual ? 'L' : 0, c.key) << what;
  }
  // In turn: below the menu, the gap between the A and B cells, the left bound of A, and the right
  // bound of Quit.
  for (auto [x, y] : {std::pair{300, 200}, {100, 43}, {5, 43}, {82, 10}})
    EXPECT_EQ(spreads::main_menu_hit(x, y).choice, spreads::kNothing) << x << "," << y;
}

// Sets only the mouse option and leaves the clock at the harness default.
testing::RunResult run_mouse(const std::string& script) {
  RunOptions o;
  o.mouse = true;
  return testing::run_script(script, std::move(o));
}

// Must equal the harness's default clock, since the runs do not set it and the expected cards are
// computed from this value.
constexpr std::int64_t kClock = 1000000;

// The click at (10, 10) lies on the Quit cell but only dismisses card C, because the card view
// takes it. Card E is the last one turned, hence index 4 of the deal, and opt keeps the Star's
// mouse value 23 after the return to the main menu.
TEST(MouseReadings, AWholeReadingByClicks) {
  const auto deal = testing::known_deal(kClock);
  // Star spread, card C, dismiss, card E, dismiss, help, back, Esc Main, Q. Quit.
  const auto r = run_mouse(
      "key x\nclick 50 43\nclick 470 350\nclick 10 10\nclick 520 250\nclick 300 300\n"
      "click 600 27\nkey x\nclick 600 10\nclick 40 10\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.state.opt, 23);
  EXPECT_EQ(r.state.pattern, 1);
  EXPECT_EQ(r.state.CardNo, deal.cards[4]);
  EXPECT_EQ(r.music,
            (std::vector<std::string>{"MUSIC /Q /START:1", "MUSIC /Q /STOP", "MUSIC /Q /START:2"}));
  EXPECT_EQ(r.pixel(89, 22), 12) << "the main bar is back";
}

TEST(MouseReadings, EscMainOnTheMainMenuDoesNothing) {
  const auto plain = run_mouse("key x\nsnap /dev/null\n");
  const auto clicked =
      run_mouse("key x\nclick 600 10\nclick 300 300\nkey a\nkey p\nsnap /dev/null\n");
  EXPECT_EQ(clicked.screen, plain.screen);
  // Code 3 means the script ran out with the program still running; a normal quit gives 0.
  EXPECT_EQ(clicked.exit_code, 3);
}

// Both runs click the Quit cell while a card is shown. The first click is used up by the card
// view, so only the second, made on the reading's bar, ends the program.
TEST(MouseReadings, InTheCardViewQuitOnlyDismissesTheCard) {
  const auto once = run_mouse("key x\nclick 50 43\nclick 300 350\nclick 40 10\nsnap /dev/null\n");
  EXPECT_EQ(once.exit_code, 3);
  EXPECT_EQ(once.state.count, 0) << "the card view ended, the program goes on";
  const auto twice = run_mouse("key x\nclick 50 43\nclick 300 350\nclick 40 10\nclick 40 10\n");
  EXPECT_EQ(twice.exit_code, 0);
}

// Compares whole screens, so any pixel left over from the card or the reading fails the test.
TEST(MouseReadings, EscInTheCardViewClearsBothAreasAndRedrawsTheSidePicture) {
  const auto start = run_mouse("key x\nsnap /dev/null\n");
  const auto from_card = run_mouse("key x\nclick 150 43\nclick 360 230\nkey esc\nsnap /dev/null\n");
  EXPECT_EQ(from_card.screen, start.screen) << "main menu exactly as after the opening";
  // From the reading screen Esc leaves the card area alone: same side picture.
  const auto from_reading = run_mouse("key x\nclick 150 43\nkey esc\nsnap /dev/null\n");
  EXPECT_EQ(from_reading.screen, start.screen);
}

TEST(MouseReadings, KeysOtherThanQAndEscDoNothing) {
  const auto plain = run_mouse("key x\nclick 400 43\nsnap /dev/null\n");
  const auto keys =
      run_mouse("key x\nclick 400 43\nkey a\nkey p\nkey z\nkey w\nkey f1\nsnap /dev/null\n");
  EXPECT_EQ(keys.screen, plain.screen);
  // Q is tried on a reading and, as a capital, on the main menu.
  EXPECT_EQ(run_mouse("key x\nclick 400 43\nkey q\n").exit_code, 0);
  EXPECT_EQ(run_mouse("key x\nkey Q\n").exit_code, 0);
}

TEST(MouseReadings, F11AndF12DoNotHoldUpTheNextClick) {
  // Function 00h passes over these keys; were they reported as waiting, the
  // menu would sit in a key read and the click would go unanswered.
  for (const char* key : {"f11", "f12"}) {
    const auto main_menu =
        run_mouse(std::string("key x\nkey ") + key + "\nclick 40 43\nwait 500\nsnap /dev/null\n");
    // 23 is the Star spread in mouse mode; the keyboard Star spread sets 1.
    EXPECT_EQ(main_menu.state.opt, 23) << key << ": the click on A started the Star spread";
    const auto reading = run_mouse(std::string("key x\nclick 50 43\nkey ") + key +
                                   "\nclick 470 350\nwait 500\nsnap /dev/null\n");
    EXPECT_EQ(reading.state.count, 1) << key << ": the click on C turned the card";
  }
}

// The final click can quit only if W has brought mouse mode back, so the exit code checks the
// return, while opt still holds the value set by the keyboard reading.
TEST(MouseReadings, ModeCellSwitchesToKeyboardAndWComesBack) {
  const auto r = run_mouse("key x\nclick 40 27\nkey a\nkey esc\nkey w\nclick 40 10\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.state.opt, 1) << "A on the keyboard menu started the keyboard Star spread";
}

TEST(MouseReadings, PrintCellPrintsOncePerClick) {
  // The log is shared with the printer, which is moved into the run, so it can still be read after
  // the machine is gone.
  auto log = std::make_shared<testing::PrinterLog>();
  RunOptions o;
  o.mouse = true;
  o.printer = std::make_unique<testing::RecordingPrinter>(log);
  // A long press on "P. Print", then a second click.
  const auto r = testing::run_script(
      "key x\nclick 480 43\nmove 40 27\npress\nwait 800\nrelease\nclick 40 27\nkey q\n",
      std::move(o));
  EXPECT_EQ(r.exit_code, 0);
  // The press held for 800 ms must give one job and the separate click the second; a held button
  // that repeated would raise the count.
  EXPECT_EQ(log->jobs, 2);
  EXPECT_EQ(r.state.SendBack, 10);
}

// One press both lands on a position and stays down into the card view. count is 1 while the card
// is shown and 0 once it is dismissed, so it tells whether the held button was taken as a second
// press.
TEST(MouseReadings, AHeldButtonDoesNotDismissTheCardItRevealed) {
  const auto r = run_mouse("key x\nclick 380 43\nmove 400 250\npress\nwait 500\nsnap /dev/null\n");
  EXPECT_EQ(r.state.count, 1) << "still in the card view";
  EXPECT_EQ(r.state.opt, 27);
  const auto released =
      run_mouse("key x\nclick 380 43\nmove 400 250\npress\nrelease\npress\nsnap /dev/null\n");
  EXPECT_EQ(released.state.count, 0) << "a second press dismisses it";
}

}  // namespace
}  // namespace corvalet
