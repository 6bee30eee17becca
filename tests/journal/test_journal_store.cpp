// SPDX-License-Identifier: GPL-2.0-or-later
// The journal's file against a real SQLite: what an entry keeps, the
// filters and the search, notes and deletions that leave nothing behind,
// files that are not journals, and a journal held by another program.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <thread>

#include "journal_fixture.h"
#include "platform/journal/schema.h"

namespace corvalet::testing {
namespace {

using platform::journal::EntryFilter;
using platform::journal::Fault;
using platform::journal::JournalError;
using platform::journal::Use;

// Puts the journal store through its work on a real SQLite file at path_, then looks at the
// outcome from both sides: through the store, and through raw sqlite3 handles or the file's bytes.
// Entries go in with keep, which gives back the entry's number, and are changed, listed and
// searched through store, opened for a given Use. A refusal arrives as a JournalError whose fault
// tells the cases apart. Lists are reduced to entry numbers in the order returned, so a comparison
// checks the order as well as the members.
std::vector<std::int64_t> numbers(const std::vector<platform::journal::EntrySummary>& entries) {
  std::vector<std::int64_t> n;
  for (const auto& e : entries) n.push_back(e.number);
  return n;
}

TEST_F(JournalTest, AnEntryKeepsThePrintoutByteForByteWithItsReading) {
  // The explicit length carries the string past its embedded NUL; built from the pointer alone it
  // would stop after 17 bytes and never test one.
  const std::string printout = std::string("THE 3 CARD \n\n\n\r\x01\xff\0end", 19);
  auto r = a_reading();
  r.cards[0].reversed = true;
  const std::int64_t number = keep(printout, r);
  const auto entry = store(Use::Read).entry(number);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->printout, printout);
  EXPECT_EQ(entry->note, "");
  EXPECT_EQ(entry->seed_s, 1000000);
  EXPECT_EQ(entry->summary.kept_at, "2026-12-26T10:32:01+01:00");
  EXPECT_EQ(entry->summary.spread_letter, 'E');
  EXPECT_EQ(entry->summary.spread_name, "3 Card Past, Present, Future");
  EXPECT_EQ(entry->summary.source, platform::ReadingSource::Keyboard);
  EXPECT_EQ(entry->summary.position_count, 3);
  // All 13 cards dealt are kept, though the spread has only 3 positions. This is an ASSERT because
  // cards[12] is read below.
  ASSERT_EQ(entry->summary.cards.size(), 13u);
  EXPECT_EQ(entry->summary.cards[0].number, 11);
  EXPECT_TRUE(entry->summary.cards[0].reversed);
  EXPECT_FALSE(entry->summary.cards[1].reversed);
  EXPECT_EQ(entry->summary.cards[12].number, 23);

  auto deck = a_reading();
  deck.source = platform::ReadingSource::PhysicalDeck;
  // A reading without a seed must come back without one: a seed stored as 0 would still count as
  // present and fail the check below.
  deck.seed_s.reset();
  deck.cards.resize(3);
  const auto from_deck = store(Use::Read).entry(keep("x", deck));
  EXPECT_EQ(from_deck->summary.source, platform::ReadingSource::PhysicalDeck);
  EXPECT_FALSE(from_deck->seed_s);
  EXPECT_EQ(from_deck->summary.cards.size(), 3u);
}

TEST_F(JournalTest, ANewJournalIsMarkedVersionedPrivateAndInWalMode) {
  keep("x");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  // Reads the first column of the first row as text, which SQLite gives for numbers too, so one
  // helper serves both the ids and "wal". The text is copied into v before the finalize, which
  // frees SQLite's own buffer.
  auto integer = [db](const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    sqlite3_step(s);
    const std::string v = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    return v;
  };
  EXPECT_EQ(integer("PRAGMA application_id"), std::to_string(platform::journal::kApplicationId));
  EXPECT_EQ(integer("PRAGMA user_version"), "1");
  EXPECT_EQ(integer("PRAGMA journal_mode"), "wal");
  sqlite3_close(db);
  struct stat info {};
  ASSERT_EQ(::stat(path_.c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also holds. Only the owner may read or write
  // the file, and only the owner may enter its folder.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(path_.parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(JournalTest, AnEmptyFileIsANewJournal) {
  std::filesystem::create_directories(path_.parent_path());
  // The temporary stream closes at the end of the statement and leaves a file of zero bytes.
  std::ofstream{path_};
  // Number 1 shows that the tables were made inside the empty file and the count started afresh.
  EXPECT_EQ(keep("x"), 1);
  EXPECT_EQ(store(Use::Read).list({}).size(), 1u);
}

TEST_F(JournalTest, AnEmptyFileHasNoJournalToReadYet) {
  // As a journal that another program is making reads before its tables are in.
  std::filesystem::create_directories(path_.parent_path());
  std::ofstream{path_};
  try {
    store(Use::Read);
    // FAIL returns from the test, so the handler below runs only for the exception that is wanted.
    FAIL() << "an empty file opened for reading";
  } catch (const JournalError& e) {
    EXPECT_EQ(e.fault(), Fault::Missing);
  }
  // Opening for reading must not put the tables in; the file stays at zero bytes for whoever is
  // making it.
  EXPECT_EQ(std::filesystem::file_size(path_), 0u);
}

TEST_F(JournalTest, NumbersAreNeverGivenTwice) {
  keep("one");
  const std::int64_t two = keep("two");
  // The newest entry is the one to remove: numbering by highest plus one would see only entry 1
  // left and hand out 2 again, where 3 is expected.
  store().remove(two);
  EXPECT_EQ(keep("three"), two + 1);
}

TEST_F(JournalTest, ReadingAJournalThatIsNotThereMakesNothing) {
  try {
    store(Use::Read);
    FAIL() << "a missing journal opened";
  } catch (const JournalError& e) {
    EXPECT_EQ(e.fault(), Fault::Missing);
  }
  // Changing needs an existing journal just as reading does. Neither may leave even the folder
  // behind.
  EXPECT_THROW(store(Use::Change), JournalError);
  EXPECT_FALSE(std::filesystem::exists(path_.parent_path()));
}

TEST_F(JournalTest, FiltersNarrowTheListNewestFirst) {
  // Ten positions against the three of the plain reading, so the same deal shows more of its cards
  // here.
  auto celtic = a_reading('B', 10);
  celtic.cards[9].number = 44;                          // shown by the Celtic Cross only
  // Entries 1 and 2 lie one second apart across the start of December, so a "since" that is off by
  // the smallest step changes the expected lists.
  keep("a", a_reading(), "2026-11-30T23:59:59+01:00");  // 1
  keep("b", celtic, "2026-12-01T00:00:00+01:00");       // 2
  keep("c", a_reading(), "2026-12-26T10:00:00+01:00");  // 3
  keep("d", celtic, "2027-01-02T08:00:00+01:00");       // 4
  struct Case {
    const char* what;
    EntryFilter filter;
    std::vector<std::int64_t> expected;
  };
  // Dates may be a year, a month or a day, and "until" takes in the whole period: entry 3, kept at
  // 10:00 on the 26th, passes .until = "2026-12-26", though as plain text its time sorts after
  // that day. The card filter looks at shown positions only: 23 is the thirteenth card dealt,
  // beyond both 3 and 10 positions, so it finds nothing.
  const Case cases[] = {
      {"everything", {}, {4, 3, 2, 1}},
      {"since a day", {.since = "2026-12-01"}, {4, 3, 2}},
      {"since a month", {.since = "2026-12"}, {4, 3, 2}},
      {"until a day, whole", {.until = "2026-12-26"}, {3, 2, 1}},
      {"a year", {.since = "2026", .until = "2026"}, {3, 2, 1}},
      {"a spread", {.spread_letter = 'B'}, {4, 2}},
      {"a card every spread shows", {.card = 11}, {4, 3, 2, 1}},
      {"a card only the longer spread shows", {.card = 14}, {4, 2}},
      {"a card only the longer spread has", {.card = 44}, {4, 2}},
      {"a card dealt but shown by none", {.card = 23}, {}},
      {"a card never dealt", {.card = 1}, {}},
      {"together", {.since = "2026-12", .spread_letter = 'E'}, {3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numbers(store(Use::Read).list(c.filter)), c.expected) << c.what;
  }
}

TEST_F(JournalTest, SearchFindsEveryWordInThePrintoutOrTheNote) {
  keep("THE STAR SPREAD \n\rCard Number 17 - THE STAR \n\r");  // 1
  keep("THE CELTIC CROSS SPREAD \n\rThe Tower \n\r");          // 2
  keep("THE DAILY HOROSCOPE SPREAD\n\n\n\r");                  // 3
  // Gives entry 3 the word "tower" in its note only, while entry 2 has it in the printout.
  store().set_note(3, "Asked about the tower, don't forget");
  struct Case {
    std::vector<std::string> words;
    std::vector<std::int64_t> expected;
  };
  // Each word must occur somewhere in the entry, in either text and in any case, and results come
  // newest first. "tower" finds 2 by its printout and 3 by its note; adding "daily" leaves 3,
  // adding "celtic" leaves 2.
  const Case cases[] = {
      {{"star"}, {1}},
      {{"SPREAD"}, {3, 2, 1}},
      {{"tower"}, {3, 2}},
      {{"tower", "daily"}, {3}},  // one word in the note, one in the printout
      {{"tower", "celtic"}, {2}},
      {{"don't"}, {3}},
      {{"moon"}, {}},
      // Query syntax in a word is only a word.
      {{"\"star"}, {1}},
      {{"AND"}, {}},
      {{"star*"}, {1}},
      {{"NEAR(star"}, {}},
      {{"text:star"}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numbers(store(Use::Read).search(c.words, {})), c.expected) << c.words[0];
  }
}

TEST_F(JournalTest, ASearchThatMatchesMostOfALargeJournalFindsTheSame) {
  // Past 30,000 matches the search reads the entries in one pass instead of
  // through an index of the matches: both give the same entries, in order.
  keep("first");
  // The store has made the file and its tables by now; the bulk goes in by SQL in a single
  // transaction. The recursion yields 2 to 40000, and as entry 1 exists, each row's i is also its
  // entry number, which the expected lists rely on.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "BEGIN;"
                         "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n"
                         " WHERE i < 40000)"
                         " INSERT INTO entry (kept_at, spread_letter, spread_name, source,"
                         " position_count, cards, note)"
                         " SELECT '2026-12-26T10:00:00+01:00', 'D', 'Daily Horoscope', 'keyboard',"
                         " 1, '1', CASE WHEN i % 7 = 0 THEN 'lantern' ELSE '' END FROM n;"
                         "INSERT INTO printout (entry, bytes) SELECT number,"
                         " CASE WHEN number % 10 = 0 THEN 'THE DAILY SPREAD' ELSE 'A LANTERN' END"
                         " FROM entry WHERE number > 1;"
                         "COMMIT",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const auto expected = [](auto in) {
    std::vector<std::int64_t> n;
    // Counts down because results come newest first, and stops at 2 because entry 1 holds neither
    // word.
    for (std::int64_t i = 40000; i >= 2; --i)
      if (in(i)) n.push_back(i);
    return n;
  };
  auto read = store(Use::Read);
  // 35,999 entries have the word in the printout, and 571 more, the multiples of 70, only in the
  // note: 36,570 matches, past the 30,000.
  EXPECT_EQ(numbers(read.search({"lantern"}, {})),
            expected([](std::int64_t i) { return i % 10 != 0 || i % 7 == 0; }));
  // Only multiples of 70 qualify, with "daily" in the printout and "lantern" in the note, so words
  // must still combine across the two texts.
  EXPECT_EQ(numbers(read.search({"daily", "lantern"}, {})),
            expected([](std::int64_t i) { return i % 10 == 0 && i % 7 == 0; }));
  // The filter must hold for a large search too: every inserted row has the letter D.
  EXPECT_EQ(numbers(read.search({"lantern"}, {.spread_letter = 'E'})), std::vector<std::int64_t>{});
}

TEST_F(JournalTest, ADeletedEntryLeavesNoTraceOfItsTextInTheFile) {
  keep("AN EARLIER READING \n\r");
  const std::int64_t gone = keep("THE QUIXOTIC PRINTOUT OF XYLOPHONES \n\r");
  store().set_note(gone, "zanzibar marmalade");
  keep("A LATER READING \n\r");
  store().set_note(1, "an earlier note");
  // The words must first be findable as plain bytes, or their absence after the deletion would
  // prove nothing.
  ASSERT_NE(journal_bytes(path_).find("XYLOPHONES"), std::string::npos);
  ASSERT_NE(journal_bytes(path_).find("zanzibar"), std::string::npos);

  const auto result = store(Use::Change).remove(gone);
  EXPECT_TRUE(result.found);
  // Deleted text can live on in the write-ahead log, so the removal also reports whether the log
  // was emptied.
  EXPECT_TRUE(result.log_emptied);
  const std::string bytes = journal_bytes(path_);
  // Both cases are looked for because search ignores case, and an index may hold a word in another
  // case than the printout.
  for (const char* word :
       {"XYLOPHONES", "xylophones", "QUIXOTIC", "quixotic", "zanzibar", "marmalade"}) {
    EXPECT_EQ(bytes.find(word), std::string::npos) << word << " is still in the file";
  }
  // The others are as they were, and still found.
  EXPECT_EQ(numbers(store(Use::Read).list({})), (std::vector<std::int64_t>{3, 1}));
  EXPECT_EQ(numbers(store(Use::Read).search({"earlier"}, {})), (std::vector<std::int64_t>{1}));
  EXPECT_EQ(numbers(store(Use::Read).search({"later"}, {})), (std::vector<std::int64_t>{3}));
  // Removing a number that is gone is an answer, not an error.
  EXPECT_FALSE(store(Use::Change).remove(gone).found);
}

TEST_F(JournalTest, ADeletionWhileAnotherProgramReadsSaysTheLogWaits) {
  keep("THE FIRST \n\r");
  const std::int64_t gone = keep("THE XYLOPHONE READING \n\r");
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &reader), SQLITE_OK);
  // BEGIN alone takes no lock; the SELECT fixes the reader's snapshot, which lasts until COMMIT.
  // While it lasts, SQLite cannot reset the write-ahead log.
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM entry", nullptr, nullptr, nullptr),
            SQLITE_OK);
  const auto result = store(Use::Change).remove(gone);
  EXPECT_TRUE(result.found);
  // The entry is gone for the store, but its text may still be in the log.
  EXPECT_FALSE(result.log_emptied);
  // Ends the snapshot, so that the next change through the store can empty the log.
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  // The next change empties it.
  store().set_note(1, "later");
  EXPECT_EQ(journal_bytes(path_).find("XYLOPHONE"), std::string::npos);
}

TEST_F(JournalTest, AChangedNoteLeavesNoTraceOfTheOldOne) {
  const std::int64_t n = keep("x");
  store().set_note(n, "pomegranate");
  store().set_note(n, "quince");
  const std::string bytes = journal_bytes(path_);
  EXPECT_EQ(bytes.find("pomegranate"), std::string::npos);
  EXPECT_EQ(store(Use::Read).entry(n)->note, "quince");
  // The old note must leave the search as well as the file.
  EXPECT_TRUE(store(Use::Read).search({"pomegranate"}, {}).empty());
  EXPECT_EQ(store(Use::Read).search({"quince"}, {}).size(), 1u);
  EXPECT_FALSE(store(Use::Change).set_note(n + 1, "none"));
}

// Files the journal must leave exactly as they are.
struct Foreign {
  // Also becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* what;
  Fault fault;
  // A plain function pointer, so the lambdas in the table cannot capture anything. It makes the
  // foreign file at the given path.
  void (*make)(const std::filesystem::path& path);
};

// GoogleTest finds this by the argument's type and prints the name instead of the struct's raw
// bytes.
void PrintTo(const Foreign& f, std::ostream* out) {
  *out << f.what;
}

class ForeignFile : public JournalTest, public ::testing::WithParamInterface<Foreign> {};

TEST_P(ForeignFile, IsRefusedAndNeverWritten) {
  std::filesystem::create_directories(path_.parent_path());
  GetParam().make(path_);
  const std::string before = file_bytes(path_);
  const auto time_before = std::filesystem::last_write_time(path_);
  // All three uses are tried on the same file in turn, with the comparison after the last, so a
  // write by any of them shows.
  for (const Use use : {Use::Keep, Use::Change, Use::Read}) {
    try {
      store(use);
      FAIL() << "opened for use " << static_cast<int>(use);
    } catch (const JournalError& e) {
      EXPECT_EQ(e.fault(), GetParam().fault) << e.what();
      EXPECT_NE(std::string(e.what()).find(path_.string()), std::string::npos);
    }
  }
  EXPECT_EQ(file_bytes(path_), before);
  EXPECT_EQ(std::filesystem::last_write_time(path_), time_before);
  // SQLite puts this file beside a database used in WAL mode; finding it would mean the store had
  // gone too far before refusing.
  EXPECT_FALSE(std::filesystem::exists(path_.string() + "-wal"));
}

// A table called entry does not make a journal: with application id 42 the file is another
// program's. The newer journal is marked as a journal but has version 2, above the 1 that a new
// one gets, and so has a fault of its own.
const Foreign kForeign[] = {
    {"text", Fault::NotAJournal,
     [](const std::filesystem::path& p) {
       std::ofstream(p) << "Dear diary, this is not a database but it is mine.\n";
     }},
    {"another_programs_database", Fault::NotAJournal,
     [](const std::filesystem::path& p) {
       run_sql(p,
               "PRAGMA application_id = 42; CREATE TABLE entry (x); INSERT INTO entry VALUES (1)");
     }},
    {"an_unmarked_database", Fault::NotAJournal,
     [](const std::filesystem::path& p) { run_sql(p, "CREATE TABLE notes (x)"); }},
    {"a_newer_journal", Fault::Newer,
     [](const std::filesystem::path& p) {
       run_sql(p,
               "PRAGMA application_id = 1129730636; PRAGMA user_version = 2;"
               " CREATE TABLE entry (x)");
     }},
    {"a_folder", Fault::NotAJournal,
     [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
};

INSTANTIATE_TEST_SUITE_P(Journal, ForeignFile, ::testing::ValuesIn(kForeign),
                         [](const auto& param_info) { return std::string(param_info.param.what); });

TEST_F(JournalTest, AJournalHeldByAnotherProgramIsBusyAndKeepsWhatItHad) {
  keep("the first");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once; a plain BEGIN would hold nothing until its first
  // write, and keep would succeed.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  try {
    keep("the second");
    FAIL() << "kept while another program held the journal";
  } catch (const JournalError& e) {
    EXPECT_EQ(e.fault(), Fault::Busy) << e.what();
  }
  // Readers are not held up by a writer.
  EXPECT_EQ(store(Use::Read).list({}).size(), 1u);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The same keep goes through once the lock is gone, and the count of 2 shows that the refused
  // attempt left no entry.
  keep("the second");
  EXPECT_EQ(store(Use::Read).list({}).size(), 2u);
}

TEST_F(JournalTest, AWriterWaitsForAnotherThatLetsGoInTime) {
  keep("the first");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // Lets go of the lock from a second thread while this one is waiting inside keep.
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  // Given 5000 to wait, ample against the 50 ms for which the lock is held.
  platform::journal::JournalStore patient(path_.string(), Use::Keep, 5000);
  patient.keep(a_reading(), "the second", "2026-12-26T10:32:01+01:00");
  // The thread must be done with the handle before it is closed.
  release.join();
  sqlite3_close(other);
  EXPECT_EQ(store(Use::Read).list({}).size(), 2u);
}

}  // namespace
}  // namespace corvalet::testing
