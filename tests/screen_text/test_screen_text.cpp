// SPDX-License-Identifier: GPL-2.0-or-later
// What the real screens say, as the backend is handed it: the lines in
// reading order and the screen's name, the way a screen reader and the window
// title get them.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/notices.h"
#include "deck/card_catalogue.h"
#include "platform/screen_text.h"
#include "platform/surface.h"
#include "support/hooked_backend.h"
#include "support/known_deals.h"
#include "support/machine.h"

namespace corvalet {
namespace {

using Lines = std::vector<std::string>;

constexpr std::int64_t kClock = 1000000;

struct Texts {
  int exit_code = -1;
  std::vector<platform::ScreenText> texts;  // every text handed on, in order
  const platform::ScreenText& last() const { return texts.back(); }
};

Texts run(const std::string& script, bool mouse = false) {
  auto texts = std::make_shared<std::vector<platform::ScreenText>>();
  testing::Machine machine(
      {.mouse = mouse, .clock_s = kClock, .music = false},
      // The script backend, keeping every text it is handed.
      testing::hooked(testing::script_backend(script),
                      {.show_text = [texts](platform::Backend&, const platform::ScreenText& text) {
                        texts->push_back(text);
                      }}));
  Texts r;
  r.exit_code = machine.run();
  r.texts = *texts;
  return r;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Lines join(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Rows 0 to 3 of every bar, with the title line in row 1, and the main bar's
// own cells.
const Lines kBarTop = {"Q. Quit", "Quillmere - Corvalet", "Esc Main"};
const Lines kMainBar =
    join({kBarTop,
          {"W. Mouse", "Card Spread Selection Menu", "Z. Info", "A. Star", "B. Celtic",
           "C. Quest & Ans", "D. Daily", "E. 3 PPF", "F. Classic", "G. Planet", "H. French",
           "I. Consequences", "J. Weekly", "K. 9 PPF", "L. Manual"}});
const Lines kCelticBar =
    join({kBarTop,
          {"P. Print", "Celtic Cross", "Z. Info", "A. Subject", "B. Forces", "C. Expected Result",
           "D. Problem Root", "E. Recent", "F. Future", "G. Present", "H. External",
           "I. Hopes and Fears", "J. Final Result"}});
const Lines kManualBar = join(
    {kBarTop,
     {"Manual Card Selection", "Z. Info", "Enter the Card Number and Press the Return Button"}});

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The panel as the card texts have it: title, subtitle, then the lines of
// the orientation (both for the lookup), each without its indent.
Lines panel(int number, int orientation, const Lines& heading) {
  const deck::CardRecord& card = *deck::find_card(number);
  Lines out{trimmed(card.title)};
  if (!card.subtitle.empty()) out.push_back(trimmed(card.subtitle));
  out.insert(out.end(), heading.begin(), heading.end());
  for (int i = 0; i < deck::kPhrases && orientation != 2; ++i)
    out.push_back(trimmed(deck::attribute_line(card, i)));
  for (int i = 0; i < deck::kPhrases && orientation != 1; ++i)
    out.push_back(trimmed(deck::challenge_line(card, i)));
  return out;
}

TEST(ScreenText, RealScreensInReadingOrder) {
  const auto deal = testing::known_deal(kClock);
  const Lines printer_error = {"Error occurred with printer", "Press any key to continue..."};
  struct Case {
    const char* what;
    const char* script;
    const char* name;
    Lines lines;
  };
  const Case cases[] = {
      {"the main menu", "key x\n", "Card Spread Selection Menu", kMainBar},
      {"a card turned in the Celtic Cross", "key x\nkey b\nkey c\n", "Celtic Cross",
       join({kCelticBar, panel(deal.cards[2], deal.orientations[2],
                               {"THE EXPECTED RESULTS OF THE QUERENT:"})})},
      {"the lookup", "key x\nkey l\n", "Manual Card Selection",
       join({kManualBar, {"Previous Card Number: 0", "Enter New Card Number:"}})},
      {"the lookup with two digits typed", "key x\nkey l\ntext 12\n", "Manual Card Selection",
       join({kManualBar, {"Previous Card Number: 0", "Enter New Card Number: 12"}})},
      {"a card in the lookup", "key x\nkey l\ntext 12\nkey enter\n", "Manual Card Selection",
       join({kManualBar, panel(12, 3, {})})},
      {"the lookup after that card", "key x\nkey l\ntext 12\nkey enter\nkey x\n",
       "Manual Card Selection",
       join({kManualBar, {"Previous Card Number: 12", "Enter New Card Number:"}})},
      {"the printer error screen", "key x\nkey b\nkey p\n", "Celtic Cross",
       join({kCelticBar, printer_error})},
      {"the reading after the printer error", "key x\nkey b\nkey p\nkey x\n", "Celtic Cross",
       kCelticBar},
      {"the main menu again, after a spread", "key x\nkey b\nkey c\nkey x\nkey esc\n",
       "Card Spread Selection Menu", kMainBar},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Texts r = run(c.script);
    ASSERT_EQ(r.exit_code, 3);
    EXPECT_EQ(r.last().name, c.name);
    EXPECT_EQ(r.last().lines, c.lines);
  }
}

Lines first(const Lines& lines, std::size_t count) {
  return Lines(lines.begin(),
               lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size())));
}

TEST(ScreenText, AHelpPageReadsAsItsLines) {
  const Texts r = run("key x\nkey b\nkey z\n");
  EXPECT_EQ(r.last().name, "Celtic Cross");
  // The bar, the page's title, its body lines with the empty slot left out,
  // the prompt last.
  const Lines& lines = r.last().lines;
  ASSERT_EQ(lines.size(), kCelticBar.size() + 1 + 20 + 1);
  EXPECT_EQ(first(lines, kCelticBar.size() + 2),
            join({kCelticBar,
                  {"The Celtic Cross", "The ten cards of the Celtic Cross are read in order."}}));
  EXPECT_EQ(lines.back(), "Press any key to continue...");
  // Closed, the page leaves the reading screen as it was.
  EXPECT_EQ(run("key x\nkey b\nkey z\nkey x\n").last().lines, kCelticBar);
}

TEST(ScreenText, TheTitleScreenHasNoName) {
  const Texts r = run("");
  ASSERT_GE(r.texts.size(), 2u);
  // The title in the Gothic font and the notice beneath the picture; the
  // line of underscores drawn across the picture is no text.
  EXPECT_EQ(r.texts[0].name, "");
  EXPECT_EQ(r.texts[0].lines, (Lines{"Quillmere", "Corvalet", std::string(app::kTitleNotice)}));
  // Then the notice page, under the main bar.
  EXPECT_EQ(r.last().name, "Card Spread Selection Menu");
  EXPECT_EQ(first(r.last().lines, kMainBar.size()), kMainBar);
  EXPECT_EQ(r.last().lines.back(), "Press any key to continue...");
}

TEST(ScreenText, TheLettersOfTheFaceDownCardsAreNoLines) {
  // The bar names every position; the letter under each card back is left out.
  const Texts r = run("key x\nkey b\n");
  EXPECT_EQ(r.last().lines, kCelticBar);
}

TEST(ScreenText, OnlyTextThatChangedIsHandedOn) {
  // The shuffle animation's frames and a key that changes nothing give no text.
  const Texts r = run("key x\nkey b\nkey 1\nkey 2\n");
  ASSERT_GE(r.texts.size(), 2u);
  for (std::size_t i = 1; i < r.texts.size(); ++i) EXPECT_NE(r.texts[i], r.texts[i - 1]);
  EXPECT_EQ(r.last().lines, kCelticBar);
}

TEST(ScreenText, MouseMenusSayTheSame) {
  const auto deal = testing::known_deal(kClock);
  // The mouse main menu, then the Celtic Cross by its cell and a card by its back.
  const Texts r = run("key x\nclick 150 43\nclick 363 233\n", true);
  EXPECT_EQ(r.last().name, "Celtic Cross");
  const Lines& lines = r.last().lines;
  EXPECT_EQ(first(lines, kCelticBar.size()), kCelticBar);
  ASSERT_GT(lines.size(), kCelticBar.size());
  const std::string title = lines[kCelticBar.size()];
  EXPECT_TRUE(std::any_of(deal.cards.begin(), deal.cards.begin() + 10, [&](std::int16_t card) {
    return trimmed(deck::find_card(card)->title) == title;
  })) << title;
}

TEST(ScreenText, TheChartReadsCellByCell) {
  const Texts r = run("key x\nkey l\nkey z\n");
  const Lines& lines = r.last().lines;
  const auto heading =
      std::find(lines.begin(), lines.end(), "Enter the face value of the Major Arcane (1 - 22).");
  ASSERT_NE(heading, lines.end());
  ASSERT_GE(lines.end() - heading, 10);
  const Lines head(heading + 1, heading + 10);
  EXPECT_EQ(head, (Lines{"Batons", "Cups", "Swords", "Coins", "King", "23", "37", "51", "65"}));
  EXPECT_EQ(lines.back(), "Example: The Ten of Coins = 78");
}

TEST(ScreenText, SnaptextWritesTheNameThenTheLines) {
  testing::TempDir dir;
  const auto file = (dir.path() / "text.txt").string();
  testing::Machine machine({.music = false}, "key x\nkey b\nsnaptext " + file + "\n");
  EXPECT_EQ(machine.run(), 3);
  std::string want = "Celtic Cross\n";
  for (const std::string& line : kCelticBar) want += line + "\n";
  EXPECT_EQ(read_file(file), want);
}

}  // namespace
}  // namespace corvalet
