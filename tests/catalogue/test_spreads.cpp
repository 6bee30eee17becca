// SPDX-License-Identifier: GPL-2.0-or-later
// The spread catalogue against a table of its keys, codes, tunes and position
// counts typed again here: read from the catalogue, and seen from outside in
// a keyboard and a mouse reading of every spread.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/main_menu.h"
#include "catalogue/spreads.h"
#include "support/harness.h"
#include "support/known_deals.h"
#include "support/recording_printer.h"

namespace corvalet::catalogue {
namespace {

// Holds the spread catalogue to a second table typed by hand, so a code, tune or position count
// changed in one place only fails here. EverySpread takes one row of kExpected at a time: it reads
// the catalogue entry for the row's key, then plays scripted readings by keyboard and by mouse and
// compares the codes left in the program's state and the music commands it gave. The plain tests
// check what no single row shows: the table's order, keys that name no spread, and the drawn menu
// bars.
struct Click {
  int x = 0;
  int y = 0;
};

// In each row the mouse opt is the keyboard opt plus 22 and the mouse print code is the keyboard
// one minus 11: Star has 1 and 23, 14 and 3. Both are typed out all the same, because a Spread
// holds each mode's codes separately and a new row need not keep those distances.
struct Expected {
  char key = 0;
  const char* prefix = "";
  const char* main_label = "";
  const char* bar_title = "";
  int opt_keyboard = 0;
  int opt_mouse = 0;
  int pattern = 0;
  int tune = 0;
  int print_keyboard = 0;
  int print_mouse = 0;
  int positions = 0;
  // Daily's cell runs from column 42 to column 54 of the bar; at 8 pixels a column that is 336 to
  // 432, so x = 400 falls inside. If the bar is laid out anew, these points have to move with it.
  Click main_cell;  // inside the spread's cell of the mouse main menu
};

// In main-menu order.
const std::vector<Expected> kExpected = {
    {.key = 'A',
     .prefix = "Star",
     .main_label = "A. Star",
     .bar_title = "Star Spread",
     .opt_keyboard = 1,
     .opt_mouse = 23,
     .pattern = 1,
     .tune = 2,
     .print_keyboard = 14,
     .print_mouse = 3,
     .positions = 5,
     .main_cell = {50, 43}},
    {.key = 'B',
     .prefix = "Celtic",
     .main_label = "B. Celtic",
     .bar_title = "Celtic Cross",
     .opt_keyboard = 3,
     .opt_mouse = 25,
     .pattern = 2,
     .tune = 5,
     .print_keyboard = 19,
     .print_mouse = 8,
     .positions = 10,
     .main_cell = {150, 43}},
    {.key = 'C',
     .prefix = "QA",
     .main_label = "C. Quest & Ans",
     .bar_title = "Question and Answer Spread",
     .opt_keyboard = 2,
     .opt_mouse = 24,
     .pattern = 7,
     .tune = 3,
     .print_keyboard = 16,
     .print_mouse = 5,
     .positions = 7,
     .main_cell = {250, 43}},
    {.key = 'D',
     .prefix = "Daily",
     .main_label = "D. Daily",
     .bar_title = "Daily Horoscope",
     .opt_keyboard = 5,
     .opt_mouse = 27,
     .pattern = 4,
     .tune = 13,
     .print_keyboard = 13,
     .print_mouse = 2,
     .positions = 1,
     .main_cell = {400, 43}},
    {.key = 'E',
     .prefix = "PPF3",
     .main_label = "E. 3 PPF",
     .bar_title = "3 Card Past, Present, Future",
     .opt_keyboard = 9,
     .opt_mouse = 31,
     .pattern = 9,
     .tune = 4,
     .print_keyboard = 21,
     .print_mouse = 10,
     .positions = 3,
     .main_cell = {480, 43}},
    {.key = 'F',
     .prefix = "Class",
     .main_label = "F. Classic",
     .bar_title = "Classic Horoscope Spread",
     .opt_keyboard = 11,
     .opt_mouse = 33,
     .pattern = 11,
     .tune = 8,
     .print_keyboard = 12,
     .print_mouse = 1,
     .positions = 13,
     .main_cell = {580, 43}},
    {.key = 'G',
     .prefix = "CC",
     .main_label = "G. Planet",
     .bar_title = "Planetary Spread",
     .opt_keyboard = 7,
     .opt_mouse = 29,
     .pattern = 8,
     .tune = 10,
     .print_keyboard = 18,
     .print_mouse = 7,
     .positions = 8,
     .main_cell = {50, 59}},
    {.key = 'H',
     .prefix = "French",
     .main_label = "H. French",
     .bar_title = "French Cross",
     .opt_keyboard = 4,
     .opt_mouse = 26,
     .pattern = 3,
     .tune = 6,
     .print_keyboard = 20,
     .print_mouse = 9,
     .positions = 5,
     .main_cell = {150, 59}},
    {.key = 'I',
     .prefix = "CS",
     .main_label = "I. Consequences",
     .bar_title = "Consequences Spread",
     .opt_keyboard = 8,
     .opt_mouse = 30,
     .pattern = 6,
     .tune = 9,
     .print_keyboard = 17,
     .print_mouse = 6,
     .positions = 7,
     .main_cell = {250, 59}},
    {.key = 'J',
     .prefix = "Week",
     .main_label = "J. Weekly",
     .bar_title = "Weekly Horoscope",
     .opt_keyboard = 6,
     .opt_mouse = 28,
     .pattern = 5,
     .tune = 11,
     .print_keyboard = 15,
     .print_mouse = 4,
     .positions = 7,
     .main_cell = {400, 59}},
    {.key = 'K',
     .prefix = "PPF9",
     .main_label = "K. 9 PPF",
     .bar_title = "9 Card Past, Present, Future",
     .opt_keyboard = 10,
     .opt_mouse = 32,
     .pattern = 10,
     .tune = 12,
     .print_keyboard = 22,
     .print_mouse = 11,
     .positions = 9,
     .main_cell = {480, 59}},
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Expected;
// without it a failure prints raw bytes.
void PrintTo(const Expected& e, std::ostream* out) {
  *out << "spread " << e.key << " (" << e.prefix << ")";
}

// Takes a capital, as the tables hold it, and writes the small letter a script presses: 'A'
// becomes "key a".
std::string Key(char upper) {
  return std::string("key ") + static_cast<char>(upper - 'A' + 'a') + "\n";
}

std::vector<std::string> StartTune(int tune) {
  return {"MUSIC /Q /STOP", "MUSIC /Q /START:" + std::to_string(tune)};
}

// The min keeps the start iterator within the vector, so a log shorter than first gives an empty
// list and a plain mismatch in the caller.
std::vector<std::string> After(const std::vector<std::string>& lines, std::size_t first) {
  return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())), lines.end()};
}

class EverySpread : public ::testing::TestWithParam<Expected> {};

TEST_P(EverySpread, CatalogueHoldsItsKeyCodesTuneAndPositions) {
  const Expected& e = GetParam();
  const Spread* s = spread_by_key(e.key);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->key, e.key);
  EXPECT_EQ(s->main_cell.label, e.main_label);
  EXPECT_NE(spread_bar(*s)[3].find(e.bar_title), std::string::npos) << "the bar's title row";
  EXPECT_EQ(s->keyboard.opt, e.opt_keyboard);
  EXPECT_EQ(s->mouse.opt, e.opt_mouse);
  EXPECT_EQ(s->pattern, e.pattern);
  EXPECT_EQ(s->tune, e.tune);
  EXPECT_EQ(s->keyboard.print_code, e.print_keyboard);
  EXPECT_EQ(s->mouse.print_code, e.print_mouse);
  EXPECT_EQ(s->position_count(), e.positions);
  EXPECT_EQ(static_cast<int>(s->layout.size()), e.positions) << "one card back a position";
}

// Runs the program three times: up to printing for the codes and the music, then with the last
// position's key, then with the key after it. For Star, with five positions, those keys are e and
// f; e has to leave deal.cards[4] in CardNo, and f has to leave it 0.
TEST_P(EverySpread, AKeyboardReadingStoresItsCodesPlaysItsTuneAndHasItsPositions) {
  const Expected& e = GetParam();
  // The runs that reveal a card are given no options, so this has to be the deal that run_script
  // makes by default.
  const auto& deal = testing::known_deal(1000000);
  const std::string start = "key x\n" + Key(e.key);
  testing::RunOptions options;
  options.printer = testing::recording_printer(std::make_shared<testing::PrinterLog>());
  const auto printed = testing::run_script(start + "key p\n", std::move(options));
  EXPECT_EQ(printed.state.opt, e.opt_keyboard);
  EXPECT_EQ(printed.state.pattern, e.pattern);
  EXPECT_EQ(printed.state.SendBack, e.print_keyboard);
  EXPECT_EQ(After(printed.music, 1), StartTune(e.tune)) << "after the title's tune";

  // The last position's key reveals its card; the key after it means nothing.
  const char last = static_cast<char>('A' + e.positions - 1);
  EXPECT_EQ(testing::run_script(start + Key(last)).state.CardNo, deal.cards[e.positions - 1]);
  if (e.positions < 13) {
    EXPECT_EQ(testing::run_script(start + Key(static_cast<char>(last + 1))).state.CardNo, 0);
  }
}

// The same reading by mouse. A click in the spread's main-menu cell takes the place of its letter,
// and the click at 40, 27 that of key p, so pattern and tune come out as for the keyboard while
// opt and SendBack hold the mouse codes.
TEST_P(EverySpread, AMouseReadingStoresTheMouseCodes) {
  const Expected& e = GetParam();
  testing::RunOptions options;
  options.mouse = true;
  options.printer = testing::recording_printer(std::make_shared<testing::PrinterLog>());
  const auto r = testing::run_script("key x\nclick " + std::to_string(e.main_cell.x) + " " +
                                         std::to_string(e.main_cell.y) + "\nclick 40 27\n",
                                     std::move(options));
  EXPECT_EQ(r.state.opt, e.opt_mouse);
  EXPECT_EQ(r.state.pattern, e.pattern);
  EXPECT_EQ(r.state.SendBack, e.print_mouse);
  EXPECT_EQ(After(r.music, 1), StartTune(e.tune)) << "after the title's tune";
}

INSTANTIATE_TEST_SUITE_P(Spreads, EverySpread, ::testing::ValuesIn(kExpected),
                         [](const auto& param_info) {
                           // The prefix becomes part of the test's name, so each has to be unique
                           // and made of letters and digits, as gtest requires.
                           return std::string(param_info.param.prefix);
                         });

// EverySpread looks its rows up by key and would pass with the table in another order, so the
// order is pinned here. The sizes are compared with ASSERT because the loop indexes both tables.
TEST(Catalogue, HoldsTheElevenSpreadsInMainMenuOrder) {
  ASSERT_EQ(kSpreadTable.size(), kExpected.size());
  for (std::size_t i = 0; i < kExpected.size(); ++i)
    EXPECT_EQ(kSpreadTable[i].key, kExpected[i].key) << "entry " << i;
}

// The manual's L is held in kManualEntry, apart from the spreads. Q, W and Z are the main bar's
// own keys, the small a shows that the lookup does not fold case, and 27 is Escape in ASCII.
TEST(Catalogue, TheManualKeyIsTheLookupsAlone) {
  EXPECT_EQ(spread_by_key('L'), nullptr);
  EXPECT_EQ(kManualEntry.key, 'L');
  EXPECT_EQ(kManualEntry.tune, 7);
  for (int key : {int{'Q'}, int{'W'}, int{'Z'}, int{'M'}, int{'a'}, 0, 27})
    EXPECT_EQ(spread_by_key(key), nullptr) << key;
}

// The main bar's lines of cells are drawn from the table's rows.
TEST(Catalogue, TheMainBarIsAsQuoted) {
  const char* const quoted[] = {
      "╔═════════╦══════════════════════════════════════════════════════════╦═════════╗",
      "║ Q. Quit ║                                                          ║ Esc Main║",
      "╠═════════╬══════════════════════════════════════════════════════════╬═════════╣",
      "║ W. Mouse║                  Card Spread Selection Menu              ║ Z. Info ║",
      "╠═════════╩═╦═══════════╦═════════════════╦═══════════╦══════════╦═══╩═════════╣",
      "║ A. Star   ║ B. Celtic ║ C. Quest & Ans  ║ D. Daily  ║ E. 3 PPF ║ F. Classic  ║",
      "╠═══════════╬═══════════╬═════════════════╬═══════════╬══════════╬═════════════╣",
      "║ G. Planet ║ H. French ║ I. Consequences ║ J. Weekly ║ K. 9 PPF ║ L. Manual   ║",
      "╚═══════════╩═══════════╩═════════════════╩═══════════╩══════════╩═════════════╝",
  };
  for (int i = 0; i < screen::kBarRows; ++i)
    EXPECT_EQ(main_bar()[static_cast<std::size_t>(i)], screen::to_cp437(quoted[i])) << "row " << i;
}

// size() counts bytes, which equals screen columns only because a CP437 character takes one byte;
// in UTF-8 each frame character takes three.
TEST(Catalogue, EveryBarRowIsEightyCharacters) {
  for (const auto& s : kSpreadTable)
    for (const auto& row : spread_bar(s)) EXPECT_EQ(row.size(), 80u) << s.key;
  for (const auto& row : manual_bar()) EXPECT_EQ(row.size(), 80u);
  for (const auto& row : main_bar()) EXPECT_EQ(row.size(), 80u);
}

}  // namespace
}  // namespace corvalet::catalogue
