// SPDX-License-Identifier: GPL-2.0-or-later
// The channels that keep readings: the journal in the printer's place and
// beside a printer, and what the print layer hands them from a real reading.

#include <gtest/gtest.h>

#include <algorithm>

#include "../print/expected_printouts.h"
#include "catalogue/spreads.h"
#include "platform/printers/channel.h"
#include "platform/printers/journal_printers.h"
#include "print/printed_reading.h"
#include "support/counting_wait.h"
#include "support/harness.h"
#include "support/known_deals.h"
#include "support/recording_printer.h"

namespace corvalet::testing {
namespace {

// Follows a reading from the print layer through a printer channel into a journal held in memory,
// where each accepted reading is stored with its printout for the tests to inspect. One group of
// tests puts the journal in the printer's place, so its failure becomes the print result. Another
// puts it beside a recording printer, whose result then decides alone. The tests keep a shared
// pointer to the journal, which lets them switch it to failing between two printouts.
struct Kept {
  platform::PrintedReading reading;
  std::string printout;
};

// A journal that keeps in memory, or fails as a locked file does.
class MemoryJournal final : public platform::ReadingJournal {
 public:
  platform::KeepResult keep(const platform::PrintedReading& reading,
                            std::string_view printout) override {
    // Returns before storing, so a failed call leaves no trace in kept. The reason given here is
    // the text expected on stderr further down.
    if (fail) return {.why_not = "journal.sqlite3: database is locked"};
    // The view is copied into a string, as the entry is read long after the call has ended.
    kept.push_back({reading, std::string(printout)});
    return {.kept = true};
  }
  bool fail = false;
  std::vector<Kept> kept;
};

// Has to be a clock value that known_deal knows, because the expected cards are looked up by it.
constexpr std::int64_t kClock = 1000000;

TEST(JournalChannel, KeepsTheReadingThePrintoutCameFrom) {
  auto journal = std::make_shared<MemoryJournal>();
  RunOptions options;
  options.clock_s = kClock;
  options.music = false;
  options.printer = platform::make_journal_printer(journal);
  // The script presses p twice on one spread, hence two entries; the last check of the test shows
  // that the second printout repeats the first.
  const auto r = run_script("key x\nkey b\nkey p\nkey p\nkey q\n", std::move(options));
  ASSERT_EQ(r.exit_code, 0);
  ASSERT_EQ(journal->kept.size(), 2u);
  const auto deal = known_deal(kClock);
  const Kept& k = journal->kept[0];
  const auto& spreads = expected_spreads();
  const auto celtic = std::find_if(spreads.begin(), spreads.end(),
                                   [](const ExpectedSpread& s) { return s.key == 'B'; });
  EXPECT_EQ(k.printout, expected_printout(*celtic, deal.cards, deal.orientations));
  EXPECT_EQ(k.reading.spread_letter, 'B');
  EXPECT_EQ(k.reading.spread_name, "Celtic Cross");
  EXPECT_EQ(k.reading.source, platform::ReadingSource::Keyboard);
  EXPECT_EQ(k.reading.seed_s, kClock);
  EXPECT_EQ(k.reading.position_count, 10);
  // The whole deal of 13 cards is kept, although this spread uses 10 positions.
  ASSERT_EQ(k.reading.cards.size(), 13u);
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(k.reading.cards[i].number, deal.cards[i]) << i;
    // Orientation 2 in a deal means reversed.
    EXPECT_EQ(k.reading.cards[i].reversed, deal.orientations[i] == 2) << i;
  }
  EXPECT_EQ(journal->kept[1].printout, k.printout);
}

TEST(JournalChannel, EverySpreadIsNamedAfterItsBarAndItsMode) {
  // A default State is enough, as the checks concern the name, source and position count, not the
  // cards.
  State state;
  const std::vector<std::pair<char, const char*>> names = {{'A', "Star Spread"},
                                                           {'B', "Celtic Cross"},
                                                           {'C', "Question and Answer Spread"},
                                                           {'D', "Daily Horoscope"},
                                                           {'E', "3 Card Past, Present, Future"},
                                                           {'F', "Classic Horoscope Spread"},
                                                           {'G', "Planetary Spread"},
                                                           {'H', "French Cross"},
                                                           {'I', "Consequences Spread"},
                                                           {'J', "Weekly Horoscope"},
                                                           {'K', "9 Card Past, Present, Future"}};
  for (const auto& [key, name] : names) {
    // The result is dereferenced unchecked, so each key in the list must exist in the catalogue.
    const auto& spread = *catalogue::spread_by_key(key);
    const auto reading = print::printed_reading(state, spread, InputMode::Mouse);
    EXPECT_EQ(reading.spread_name, name);
    EXPECT_EQ(reading.source, platform::ReadingSource::Mouse);
    EXPECT_EQ(reading.position_count, spread.position_count());
  }
}

TEST(JournalChannel, InThePrinterPlaceAJournalThatCannotKeepIsAPrinterError) {
  auto journal = std::make_shared<MemoryJournal>();
  auto printer = platform::open_printer_channel("journal", {.journal = journal});
  CountingWait wait;
  EXPECT_EQ(printer->status(wait), platform::kPrinterReady);
  const platform::PrintedReading reading;
  EXPECT_TRUE(printer->print_reading("one", reading, wait));
  journal->fail = true;
  EXPECT_FALSE(printer->print_reading("two", reading, wait));
  // A printout without its reading is nothing the journal can keep.
  journal->fail = false;
  // The journal works again at this point, so the refusal comes from the missing reading and not
  // from the fail flag.
  EXPECT_FALSE(printer->print("three", wait));
  ASSERT_EQ(journal->kept.size(), 1u);
  EXPECT_EQ(journal->kept[0].printout, "one");
  // No journal at all: a printer that is not there.
  EXPECT_EQ(platform::open_printer_channel("journal", {})->status(wait),
            platform::kPrinterNotSelected);
}

TEST(JournalChannel, BesideAPrinterThePrintoutStandsWhateverTheJournalDoes) {
  auto journal = std::make_shared<MemoryJournal>();
  auto log = std::make_shared<PrinterLog>();
  auto printer = platform::keep_beside(recording_printer(log), journal);
  CountingWait wait;
  const platform::PrintedReading reading;
  EXPECT_TRUE(printer->print_reading("kept", reading, wait));

  journal->fail = true;
  ::testing::internal::CaptureStderr();
  // True although the journal fails: the printer took the job, and the journal's reason goes to
  // stderr instead of into the result.
  EXPECT_TRUE(printer->print_reading("printed only", reading, wait));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "corvalet: the journal did not keep this printout: journal.sqlite3: database is "
            "locked\n");

  // What the printer refused is not kept: printed again, it is kept then.
  journal->fail = false;
  log->refuse_jobs = true;
  EXPECT_FALSE(printer->print_reading("refused", reading, wait));
  // The recording printer logs the bytes of a job even when it refuses it, so all three texts
  // appear here.
  EXPECT_EQ(log->bytes, "keptprinted onlyrefused");
  // Only the first printout is stored: the journal failed on the second, and the third was refused
  // by the printer, although the journal could have kept it by then.
  ASSERT_EQ(journal->kept.size(), 1u);
  EXPECT_EQ(journal->kept[0].printout, "kept");
}

}  // namespace
}  // namespace corvalet::testing
