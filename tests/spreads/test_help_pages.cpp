// SPDX-License-Identifier: GPL-2.0-or-later
// Slot layout and lengths of the help pages, the information page
// and the notice texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/notices.h"
#include "catalogue/help_pages.h"
#include "catalogue/spreads.h"
#include "print/footer_notice.h"
#include "spreads/info_page.h"

namespace corvalet::spreads {
namespace {

// A line of 54 characters drawn from x = 200 in 8-pixel cells ends at 200 + 8 * 54 - 1 = 631, the
// right limit LinesFitTheTextArea checks in pixels. The two limits must change together.
constexpr std::size_t kMaxLine = 54;

// Accepts 0x20 to 0x7e, so control codes and line ends fail. The unsigned char parameter keeps
// bytes from 0x80 up from turning negative. An empty string passes, which is why callers that need
// text check for emptiness separately.
bool printable(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
}
bool contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}
// The inner cast is needed because std::tolower is undefined for negative values, which a plain
// char above 0x7f can be.
std::string to_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

using catalogue::HelpPage;
using catalogue::kMaxHelpLines;

// One row per spread, looked up in the catalogue by key, so the row order need not match the
// catalogue's.
struct ExpectedPage {
  char key;  // the spread's
  // Becomes the test's name suffix, so it must be unique in the table and hold only letters,
  // digits or underscores, as GoogleTest requires.
  std::string_view prefix;
  std::string_view title;
  // Counts the empty slots too, as line_count does.
  int slots;
  // Pixel rows of the blank slots, not slot numbers. Slot k lies at y = 125 + 15 * k, so 200 in
  // the Star row is slot 5.
  std::vector<int> empty_y;
};

// The help page of every spread.
const std::vector<ExpectedPage>& expected_pages() {
  // Built on the first call and kept, so the references handed out by expected() stay valid for
  // the whole run.
  static const std::vector<ExpectedPage> pages = {
      {'A', "Star", "The Star Spread", 17, {200, 260, 335}},
      {'C', "QA", "Question and Answer", 19, {185, 245, 290, 365}},
      {'F', "Class", "The Classic Horoscope", 18, {245, 290, 350}},
      {'B', "Celtic", "The Celtic Cross", 21, {260}},
      {'H', "French", "The French Cross", 21, {155, 200, 245, 305, 395}},
      {'D', "Daily", "Daily Horoscope", 4, {}},
      {'J', "Week", "Weekly Horoscope", 11, {230}},
      {'G', "CC", "The Planetary Spread", 21, {170, 200, 230, 260, 320, 350, 380, 410}},
      {'I', "CS", "The Consequences Spread", 19, {155, 185, 215, 260, 305, 335, 365}},
      {'E', "PPF3", "3 Card Past, Present, Future", 17, {155, 200, 245, 275, 335}},
      {'K', "PPF9", "9 Card Past, Present, Future", 14, {170, 230, 290}},
  };
  return pages;
}

// The parameter is an index into expected_pages(); the accessors go from that row to the spread by
// its key and from there to its page.
class EveryHelpPage : public ::testing::TestWithParam<int> {
 protected:
  // The lookup's pointer is dereferenced directly, so each key in the table must exist in the
  // catalogue.
  const catalogue::Spread& spread() const { return *catalogue::spread_by_key(expected().key); }
  const HelpPage& page() const { return spread().help; }
  const ExpectedPage& expected() const { return expected_pages()[GetParam()]; }
};

TEST_P(EveryHelpPage, TitleAndSlotCount) {
  EXPECT_EQ(page().title, expected().title);
  EXPECT_EQ(page().line_count, expected().slots);
}

// Turns the listed rows into slot numbers, then walks the page's full array, so text in a wrong
// slot fails as well as text that is absent.
TEST_P(EveryHelpPage, EmptySlotsExactlyAsListed) {
  std::set<int> empty_slots;
  for (int y : expected().empty_y) {
    // Without this check the integer division below would round a mistyped row to a slot: 207
    // would give 82 / 15 = 5 and pass for 200.
    ASSERT_EQ((y - 125) % 15, 0) << y;
    empty_slots.insert((y - 125) / 15);
  }
  // Runs to kMaxHelpLines and not to line_count, so text left behind the page's last used slot is
  // caught too.
  for (int k = 0; k < kMaxHelpLines; ++k) {
    std::string_view line = page().lines[static_cast<std::size_t>(k)];
    int y = 125 + 15 * k;
    if (k >= page().line_count) {
      EXPECT_TRUE(line.empty()) << "unused slot y " << y << ": " << line;
    } else if (empty_slots.count(k)) {
      EXPECT_TRUE(line.empty()) << "slot y " << y << " should be empty: " << line;
    } else {
      EXPECT_FALSE(line.empty()) << "slot y " << y << " should hold text";
      // A line made only of spaces would look empty on screen, so it does not count as text.
      EXPECT_NE(line.find_first_not_of(' '), std::string_view::npos) << "slot y " << y;
    }
  }
}

TEST_P(EveryHelpPage, LinesFitTheTextArea) {
  for (std::string_view line : page().lines) {
    EXPECT_LE(line.size(), kMaxLine) << line;
    // The last pixel column of the line: 54 characters end at 631 and pass, 55 end at 639 and
    // fail.
    EXPECT_LE(200 + 8 * static_cast<int>(line.size()) - 1, 631) << line;
    EXPECT_TRUE(printable(line)) << line;
    // back() must not be called on an empty view, and empty slots are part of the array.
    if (!line.empty()) {
      EXPECT_NE(line.back(), ' ') << "'" << line << "'";
    }
  }
}

// Wherever a page speaks of printing it names standard text printers.
TEST_P(EveryHelpPage, PrintingMeansStandardTextPrinters) {
  // Both flags gather over the whole page, so the full phrase may stand on a different line from
  // another mention of printing. The phrase itself must sit on one line, since each line is
  // searched alone.
  bool mentions = false, names = false;
  for (std::string_view line : page().lines) {
    mentions = mentions || contains(to_lower(line), "print");
    names = names || contains(to_lower(line), "standard text printer");
  }
  // A page that never mentions printing passes.
  EXPECT_TRUE(!mentions || names);
}

// A page names its cards as the spread's bar does: by position letter where
// the bar letters them ("Card C", "Cards D to F"), never by number, and only
// letters the spread has.
TEST_P(EveryHelpPage, CardsNamedByTheBarsLetters) {
  const std::string_view first_cell = catalogue::spread_bar(spread())[5];
  // Returning here counts as a pass: a bar that does not letter its cells sets no rule for the
  // page's wording.
  if (first_cell.substr(2, 2) != "A.") return;  // the Classic bar counts "1st Card"
  // With ten positions this is 'J'.
  const char last = static_cast<char>('A' + spread().position_count() - 1);

  // Words of all lines go into one list, so "Card" at the end of one line and "C" at the start of
  // the next are still neighbours.
  std::vector<std::string> words;  // the page's words, a line break being a space
  for (std::string_view line : page().lines) {
    std::string text(line);
    for (std::size_t pos = 0; pos < text.size();) {
      std::size_t end = text.find(' ', pos);
      if (end == std::string::npos) end = text.size();
      // Skips the empty pieces that leading or doubled spaces and empty lines produce, so no
      // stored word is empty and back() is valid on each.
      if (end > pos) words.push_back(text.substr(pos, end - pos));
      pos = end + 1;
    }
  }
  const auto punctuated = [](const std::string& w) {
    return std::string_view(",.:;").find(w.back()) != std::string_view::npos;
  };
  // Stops one short of the end because a final "card" has no word after it to check.
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    const std::string lower = to_lower(words[i]);
    // The comparison is exact, so a word with punctuation attached is passed over, as is any
    // longer word such as "cardinal".
    if (lower != "card" && lower != "cards") continue;  // "card," or "card." names nothing
    // A name runs on through "and", "to" and commas: "C and D", "D, E and F".
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      std::string w = words[j];
      // A comma lets the name run on; a full stop, colon or semicolon ends it after this word. In
      // "Cards D, E and F." the loop checks D, E and F and stops at "F.".
      const bool stop = punctuated(w) && w.back() != ',';
      if (punctuated(w)) w.pop_back();
      // The word was a lone punctuation mark, and front() below needs at least one character.
      if (w.empty()) break;
      const std::string shown = words[i] + " .. " + words[j];
      // Only the first character is looked at, so "3" and "1st" both fail.
      EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(w.front())))
          << "'" << shown << "' counts a lettered position";
      // Only a single capital counts as a position; isupper already ensures it is not below 'A',
      // so the upper bound is all that is left to check.
      const bool letter = w.size() == 1 && std::isupper(static_cast<unsigned char>(w[0]));
      if (letter) {
        EXPECT_LE(w[0], last) << "'" << shown << "' is not a position of this spread";
      }
      // An ordinary word ends the name: in "card is" the scan stops at "is", having checked only
      // that it does not start with a digit.
      if (stop || (!letter && w != "and" && w != "to")) break;
    }
  }
}

TEST(HelpPages, EverySpreadHasItsOwn) {
  // Ties the table to the catalogue: a spread added without a row would otherwise simply go
  // untested by the parameterised tests.
  ASSERT_EQ(catalogue::spreads().size(), expected_pages().size());
  std::set<const HelpPage*> pages;
  // Compares addresses, not text: insert reports false when two spreads refer to the same page
  // object.
  for (const auto& s : catalogue::spreads()) EXPECT_TRUE(pages.insert(&s.help).second) << s.key;
}

// Range excludes its upper end, so the indices run from 0 to the last row and a new row is picked
// up without a change here.
INSTANTIATE_TEST_SUITE_P(AllPages, EveryHelpPage,
                         ::testing::Range(0, static_cast<int>(expected_pages().size())),
                         [](const auto& param_info) {
                           return std::string(expected_pages()[param_info.param].prefix);
                         });

TEST(InfoPage, TitleLinesAndDisclaimer) {
  // Lines are 15 pixels apart within a paragraph and 25 between paragraphs. If kInfoLines grew,
  // the entries added at the end would be 0 and fail the comparison below.
  const std::array<int, kInfoLines> ys = {115, 130, 145, 160, 185, 200, 225,
                                          240, 255, 280, 295, 320, 345, 360};
  EXPECT_EQ(kInfoPageText.title, "Corvalet Manual");
  for (int i = 0; i < kInfoLines; ++i) {
    const InfoLine& line = kInfoPageText.lines[i];
    EXPECT_EQ(line.y, ys[i]) << i;
    EXPECT_FALSE(line.text.empty()) << line.y;
    EXPECT_LE(line.text.size(), kMaxLine) << line.text;
    EXPECT_TRUE(printable(line.text)) << line.text;
  }
  EXPECT_FALSE(kInfoPageText.disclaimer.empty());
  EXPECT_LE(kInfoPageText.disclaimer.size(), kMaxLine);
  EXPECT_TRUE(printable(kInfoPageText.disclaimer));
}

TEST(InfoPage, PrintingWorksWithStandardTextPrinters) {
  // Index 11 is the line at y = 320. The match is case-sensitive and needs the whole phrase on
  // that line.
  EXPECT_TRUE(contains(kInfoPageText.lines[11].text, "standard text printers"))
      << kInfoPageText.lines[11].text;
}

// The page says it once: the advice to print before Esc does not repeat it.
TEST(InfoPage, NamesStandardTextPrintersOnce) {
  // Counts lines, not occurrences: each comparison adds 0 or 1, so a phrase repeated within one
  // line would still count once.
  int lines = 0;
  for (const InfoLine& line : kInfoPageText.lines)
    lines += contains(to_lower(line.text), "standard text printer");
  EXPECT_EQ(lines, 1);
}

TEST(Notices, TitleNoticeFitsTheTitleScreen) {
  EXPECT_FALSE(app::kTitleNotice.empty());
  EXPECT_LE(app::kTitleNotice.size(), 61u);
  // The screen's right edge would allow 70 characters, so the limit of 61 above, which ends at x =
  // 560, is the tighter one.
  EXPECT_LE(73 + 8 * static_cast<int>(app::kTitleNotice.size()) - 1, 639);
  EXPECT_TRUE(printable(app::kTitleNotice));
  EXPECT_TRUE(contains(app::kTitleNotice, "Corvalet"));
}

TEST(Notices, NoticePageLayout) {
  const std::array<int, app::kNoticeLines> ys = {135, 150, 165, 190, 205, 220, 245,
                                                 260, 285, 300, 315, 330, 345, 360};
  EXPECT_FALSE(app::kNoticePage.heading.empty());
  EXPECT_LE(app::kNoticePage.heading.size(), 20u);
  EXPECT_TRUE(printable(app::kNoticePage.heading));
  for (int i = 0; i < app::kNoticeLines; ++i) {
    const app::NoticeLine& line = app::kNoticePage.lines[i];
    EXPECT_EQ(line.y, ys[i]) << i;
    EXPECT_FALSE(line.text.empty()) << line.y;
    EXPECT_LE(line.text.size(), kMaxLine) << line.text;
    EXPECT_TRUE(printable(line.text)) << line.text;
  }
  EXPECT_TRUE(contains(app::kNoticePage.lines[0].text, "Corvalet"));
  // The three names must share a single line; spread over several lines they would leave this
  // false.
  bool drivers = false;
  for (const app::NoticeLine& line : app::kNoticePage.lines)
    drivers = drivers || (contains(line.text, "SBSIM") && contains(line.text, "SBFMDRV") &&
                          contains(line.text, "SBMIDI"));
  EXPECT_TRUE(drivers);
}

// The page claims rights only in what Corvalet ships: no line that says "(c)"
// names a driver it has no file for, or the synthesizer and soundfont the
// player plays on.
TEST(Notices, ClaimsRightsOnlyInWhatCorvaletShips) {
  for (const app::NoticeLine& line : app::kNoticePage.lines) {
    // Only lines with the literal "(c)" are examined, so these names may appear elsewhere on the
    // page.
    if (!contains(line.text, "(c)")) continue;
    for (std::string_view other : {"SBFMDRV", "SBMIDI", "FluidSynth", "TimGM6mb"})
      EXPECT_FALSE(contains(line.text, other)) << line.y << ": " << line.text;
  }
}

TEST(Notices, FooterNoticeIsOnePrintLine) {
  EXPECT_FALSE(print::kFooterNotice.empty());
  EXPECT_LE(print::kFooterNotice.size(), 77u);
  // A carriage return or line feed lies below 0x20 and would fail here.
  EXPECT_TRUE(printable(print::kFooterNotice));  // no line end of its own
}

}  // namespace
}  // namespace corvalet::spreads
