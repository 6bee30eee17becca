// SPDX-License-Identifier: GPL-2.0-or-later
// What the journal command writes: JSON strings, the terminal's text of a
// printout, the cards that keep coming back, the cards as typed.

#include <gtest/gtest.h>

#include "app/journal/card_stats.h"
#include "app/journal/entry_text.h"
#include "app/journal/json_export.h"
#include "platform/journal/card_list.h"

namespace corvalet::testing {
namespace {

// Checks the journal command's text helpers and card counts on literal values, without a store or
// a file. Cards are parsed from what was typed and written back in the stored form, so one
// comparison covers both directions.
TEST(JournalText, JsonStringsEscapeWhatJsonAsksAndDropBytesThatAreNoCharacter) {
  // 0xC3 0xA9 is a whole UTF-8 character and passes unchanged; a lone 0xE9 cannot be continued by
  // "!", so that byte alone is dropped.
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "\"plain\""},
      {"THE STAR \n\n\n\r", "\"THE STAR \\n\\n\\n\\r\""},
      {"say \"hi\" \\ back", "\"say \\\"hi\\\" \\\\ back\""},
      {std::string("\x01\x1f\t", 3), "\"\\u0001\\u001f\\t\""},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
      {"caf\xe9!", "\"caf!\""},
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(app::journal::json_string(text), json) << text;
}

TEST(JournalText, AterminalGetsLineFeedsAlone) {
  EXPECT_EQ(app::journal::terminal_text("TITLE \n\n\n\rLINE \n\rLAST \n\n\r"),
            "TITLE \n\n\nLINE \nLAST \n\n");
}

TEST(JournalText, StatsCountTheShownCardsMostOftenFirst) {
  using platform::DealtCard;
  std::vector<platform::journal::EntrySummary> entries(3);
  entries[0].position_count = 3;
  entries[0].cards = {{17, false}, {5, true}, {22, false}, {1, false}};  // 1 is not shown
  entries[1].position_count = 1;
  entries[1].cards = {{5, false}, {1, false}};
  entries[2].position_count = 2;
  entries[2].cards = {{5, true}, {17, true}};
  // Card 5 is shown three times, once upright and twice reversed, 17 twice and 22 once. Card 1
  // lies beyond position_count in both entries that hold it, so three cards are counted.
  const auto counts = app::journal::card_counts(entries);
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts[0].card, 5);
  EXPECT_EQ(counts[0].upright, 1);
  EXPECT_EQ(counts[0].reversed, 2);
  EXPECT_EQ(counts[1].card, 17);
  EXPECT_EQ(counts[1].times(), 2);
  EXPECT_EQ(counts[2].card, 22);
  const std::string text = app::journal::card_counts_text(counts, entries.size());
  EXPECT_NE(text.find("   5  The Hierophant"), std::string::npos) << text;
}

TEST(JournalText, CardsAsTyped) {
  const std::pair<const char*, const char*> good[] = {
      {"1", "1"}, {"44", "44"}, {"5r", "5r"}, {"5R", "5r"}, {"07", "7"}};
  for (const auto& [typed, stored] : good) {
    // "5R" and "07" come back as "5r" and "7": several spellings, one stored form.
    const auto card = platform::journal::parse_card(typed);
    ASSERT_TRUE(card) << typed;
    EXPECT_EQ(platform::journal::card_list_text({*card}), stored);
  }
  // The number must be 1 to 44 and the whole string must be used up, so signs, spaces and a second
  // r are refused.
  for (const char* bad : {"", "0", "45", "r", "5rr", "-3", "+3", "5 ", "x5", "1e1"}) {
    EXPECT_FALSE(platform::journal::parse_card(bad)) << '"' << bad << '"';
  }
  EXPECT_EQ(platform::journal::card_list_text(*platform::journal::parse_card_list("12 5r  33")),
            "12 5r 33");
  // One bad card refuses the whole list rather than being skipped.
  EXPECT_FALSE(platform::journal::parse_card_list("12 5x"));
}

}  // namespace
}  // namespace corvalet::testing
