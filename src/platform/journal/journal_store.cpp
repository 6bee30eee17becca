// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/journal/journal_store.h"

#include <algorithm>
#include <iterator>

#include "platform/journal/card_list.h"
#include "platform/journal/schema.h"
#include "platform/journal/sqlite_handles.h"

namespace corvalet::platform::journal {
namespace {

constexpr const char* kSummaryColumns =
    "number, kept_at, spread_letter, spread_name, source, position_count, cards";
// The filter's values are parameters ?1 to ?3.
constexpr const char* kFilterClause =
    " WHERE (?1 IS NULL OR substr(kept_at, 1, length(?1)) >= ?1)"
    " AND (?2 IS NULL OR substr(kept_at, 1, length(?2)) <= ?2)"
    " AND (?3 IS NULL OR spread_letter = ?3)";

// By the first letter of its name: keyboard, mouse, physical deck.
ReadingSource source_from(char first) {
  if (first == 'm') return ReadingSource::Mouse;
  if (first == 'p') return ReadingSource::PhysicalDeck;
  return ReadingSource::Keyboard;
}

void bind_filter(Statement& s, const EntryFilter& filter) {
  if (filter.since) s.bind(1, *filter.since);
  if (filter.until) s.bind(2, *filter.until);
  if (filter.spread_letter) s.bind(3, std::string_view(&*filter.spread_letter, 1));
}

// Into `e`, whose strings keep their room from the row before.
// A list needs the cards the spread shows alone; an entry read whole has all.
enum class Cards { Shown, All };

void read_summary(const Statement& s, EntrySummary& e, Cards cards = Cards::All) {
  e.number = s.integer(0);
  s.text_into(1, e.kept_at);
  e.spread_letter = s.first_byte(2, '?');
  s.text_into(3, e.spread_name);
  e.source = source_from(s.first_byte(4, 'k'));
  e.position_count = static_cast<int>(s.integer(5));
  if (!parse_card_list_into(s.text_view(6), e.cards,
                            cards == Cards::Shown ? e.position_count : kAllCards)) {
    e.cards.clear();
  }
}

// A whole entry: the summary's columns, then these, from the printout joined on.
constexpr const char* kEntryTail =
    ", seed_s, note, bytes FROM entry JOIN printout ON printout.entry = entry.number";

Entry entry_of(const Statement& s) {
  Entry e;
  read_summary(s, e.summary);
  e.seed_s = s.optional_integer(7);
  e.note = s.text(8);
  e.printout = s.text(9);
  return e;
}

bool shows_card(const EntrySummary& e, int card) {
  const std::span<const DealtCard> shown = e.shown_cards();
  return std::any_of(shown.begin(), shown.end(),
                     [card](const DealtCard& c) { return c.number == card; });
}

// A word as an FTS5 string: its own quotes doubled, so that nothing in it is
// read as query syntax. A word that the index splits ("don't") is a phrase.
std::string quoted_word(std::string_view word) {
  std::string q = "\"";
  for (const char c : word) {
    if (c == '"') q += '"';
    q += c;
  }
  q += '"';
  return q;
}

void visit_rows(Statement& s, const EntryFilter& filter,
                const std::function<void(const EntrySummary&)>& visit) {
  EntrySummary e;
  while (s.step()) {
    read_summary(s, e, Cards::Shown);
    if (filter.card && !shows_card(e, *filter.card)) continue;
    visit(e);
  }
}

}  // namespace

std::string_view source_name(ReadingSource source) {
  switch (source) {
    case ReadingSource::Keyboard:
      return "keyboard";
    case ReadingSource::Mouse:
      return "mouse";
    case ReadingSource::PhysicalDeck:
      return "physical deck";
  }
  return "keyboard";
}

JournalStore::JournalStore(const std::string& path, Use use, int busy_timeout_ms)
    : db_(open_journal(path, use, busy_timeout_ms)) {}
JournalStore::~JournalStore() = default;
JournalStore::JournalStore(JournalStore&&) noexcept = default;
JournalStore& JournalStore::operator=(JournalStore&&) noexcept = default;

std::int64_t JournalStore::keep(const PrintedReading& reading, std::string_view printout,
                                std::string_view kept_at) {
  WriteTransaction change(*db_);
  Statement add(*db_,
                "INSERT INTO entry (kept_at, spread_letter, spread_name, source, seed_s,"
                " position_count, cards) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  add.bind(1, kept_at)
      .bind(2, std::string_view(&reading.spread_letter, 1))
      .bind(3, reading.spread_name)
      .bind(4, source_name(reading.source));
  if (reading.seed_s) {
    add.bind(5, *reading.seed_s);
  } else {
    add.bind_null(5);
  }
  add.bind(6, std::int64_t{reading.position_count}).bind(7, card_list_text(reading.cards));
  add.run();
  const std::int64_t number = sqlite3_last_insert_rowid(db_->get());
  Statement text(*db_, "INSERT INTO printout (entry, bytes) VALUES (?1, ?2)");
  text.bind(1, number).bind_blob(2, printout).run();
  change.commit();
  return number;
}

void JournalStore::list(const EntryFilter& filter, const SummaryVisit& visit) {
  const std::string sql = std::string("SELECT ") + kSummaryColumns + " FROM entry" + kFilterClause +
                          " ORDER BY number DESC";
  Statement s(*db_, sql.c_str());
  bind_filter(s, filter);
  visit_rows(s, filter, visit);
}

std::vector<EntrySummary> JournalStore::list(const EntryFilter& filter) {
  std::vector<EntrySummary> entries;
  list(filter, [&entries](const EntrySummary& e) { entries.push_back(e); });
  return entries;
}

std::vector<EntrySummary> JournalStore::search(const std::vector<std::string>& words,
                                               const EntryFilter& filter) {
  std::vector<EntrySummary> entries;
  search(words, filter, [&entries](const EntrySummary& e) { entries.push_back(e); });
  return entries;
}

void JournalStore::search(const std::vector<std::string>& words, const EntryFilter& filter,
                          const SummaryVisit& visit) {
  // The entries of every word, in the printouts or in the notes, in number order.
  std::vector<std::int64_t> found;
  Statement in_printouts(
      *db_, "SELECT rowid FROM printout_words WHERE printout_words MATCH ?1 ORDER BY rowid");
  Statement in_notes(*db_, "SELECT rowid FROM note_words WHERE note_words MATCH ?1 ORDER BY rowid");
  // Each index gives its numbers in order, so they are merged as they come.
  const auto numbers_of = [](Statement& s, const std::string& word) {
    s.reset();
    s.bind(1, word);
    std::vector<std::int64_t> numbers;
    while (s.step()) numbers.push_back(s.integer(0));
    return numbers;
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string word = quoted_word(words[i]);
    const std::vector<std::int64_t> printouts = numbers_of(in_printouts, word);
    const std::vector<std::int64_t> notes = numbers_of(in_notes, word);
    std::vector<std::int64_t> these;
    std::set_union(printouts.begin(), printouts.end(), notes.begin(), notes.end(),
                   std::back_inserter(these));
    if (i == 0) {
      found = std::move(these);
    } else {
      std::vector<std::int64_t> both;
      std::set_intersection(found.begin(), found.end(), these.begin(), these.end(),
                            std::back_inserter(both));
      found = std::move(both);
    }
    if (found.empty()) return;
  }
  // Up to a fraction of the journal, the index of the matching numbers that
  // SQLite builds is quicker; past it, one pass over the entries, as a list
  // makes.
  constexpr std::size_t kIndexed = 30000;
  if (found.size() <= kIndexed) {
    // The text depends on the number of words alone; the words are values.
    std::string sql = std::string("SELECT ") + kSummaryColumns + " FROM entry" + kFilterClause;
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string parameter = std::to_string(i + 4);
      sql += " AND number IN (SELECT rowid FROM printout_words WHERE printout_words MATCH ?";
      sql += parameter;
      sql += " UNION SELECT rowid FROM note_words WHERE note_words MATCH ?";
      sql += parameter;
      sql += ")";
    }
    sql += " ORDER BY number DESC";
    Statement s(*db_, sql.c_str());
    bind_filter(s, filter);
    for (std::size_t i = 0; i < words.size(); ++i) {
      s.bind(static_cast<int>(i + 4), quoted_word(words[i]));
    }
    visit_rows(s, filter, visit);
    return;
  }
  // The list comes newest first: the numbers are met from the last one down.
  auto next = found.rbegin();
  list(filter, [&](const EntrySummary& e) {
    while (next != found.rend() && *next > e.number) ++next;
    if (next != found.rend() && *next == e.number) visit(e);
  });
}

std::optional<Entry> JournalStore::entry(std::int64_t number) {
  const std::string sql =
      std::string("SELECT ") + kSummaryColumns + kEntryTail + " WHERE number = ?1";
  Statement s(*db_, sql.c_str());
  s.bind(1, number);
  if (!s.step()) return std::nullopt;
  return entry_of(s);
}

void JournalStore::each_entry(const EntryFilter& filter,
                              const std::function<void(const Entry&)>& visit) {
  const std::string sql =
      std::string("SELECT ") + kSummaryColumns + kEntryTail + kFilterClause + " ORDER BY number";
  Statement s(*db_, sql.c_str());
  bind_filter(s, filter);
  while (s.step()) {
    const Entry e = entry_of(s);
    if (filter.card && !shows_card(e.summary, *filter.card)) continue;
    visit(e);
  }
}

bool JournalStore::set_note(std::int64_t number, std::string_view note) {
  WriteTransaction change(*db_);
  Statement s(*db_, "UPDATE entry SET note = ?2 WHERE number = ?1");
  s.bind(1, number).bind(2, note).run();
  const bool found = sqlite3_changes(db_->get()) > 0;
  // The old note's words go from the index as well.
  if (found) db_->run("INSERT INTO note_words (note_words) VALUES ('optimize')");
  change.commit();
  if (found) empty_log();
  return found;
}

DeleteResult JournalStore::remove(std::int64_t number) {
  WriteTransaction change(*db_);
  Statement s(*db_, "DELETE FROM entry WHERE number = ?1");
  s.bind(1, number).run();
  DeleteResult result;
  result.found = sqlite3_changes(db_->get()) > 0;
  if (!result.found) return result;
  // A full-text index keeps a deleted row's words in its older segments until
  // they are merged: merge each into one segment now.
  db_->run("INSERT INTO printout_words (printout_words) VALUES ('optimize')");
  db_->run("INSERT INTO note_words (note_words) VALUES ('optimize')");
  change.commit();
  result.log_emptied = empty_log();
  return result;
}

bool JournalStore::empty_log() {
  // The log keeps the pages as they were before until a checkpoint copies
  // the new ones into the file; TRUNCATE then cuts the log to nothing.
  Statement s(*db_, "PRAGMA wal_checkpoint(TRUNCATE)");
  return s.step() && s.integer(0) == 0;
}

}  // namespace corvalet::platform::journal
