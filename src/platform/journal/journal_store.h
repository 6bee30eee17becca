// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The journal of readings: one SQLite file that several programs and the
// journal command use at once. Every entry is a printout, byte for byte, with
// the reading it came from, the time it was kept and a note. Every call may
// throw a JournalError.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/journal/journal_error.h"
#include "platform/journal/journal_use.h"
#include "platform/reading_journal.h"

namespace corvalet::platform::journal {

class Database;

// How long a program waits for another that is writing the journal.
inline constexpr int kBusyTimeout_ms = 5000;

struct EntrySummary {
  std::int64_t number = 0;
  std::string kept_at;  // local_time_text
  char spread_letter = 0;
  std::string spread_name;
  ReadingSource source = ReadingSource::Keyboard;
  int position_count = 0;
  // In a list or a search, the cards the spread shows; in an Entry, all that
  // were kept.
  std::vector<DealtCard> cards;

  // The cards the spread shows, in position order: the first position_count.
  std::span<const DealtCard> shown_cards() const {
    return std::span(cards).first(std::min(cards.size(), static_cast<std::size_t>(position_count)));
  }
};

struct Entry {
  EntrySummary summary;
  std::optional<std::int64_t> seed_s;
  std::string printout;  // the bytes as printed
  std::string note;
};

// Which entries: each part that is set narrows them. Dates are local, as
// kept: "2026", "2026-12" or "2026-12-26", each taken whole.
struct EntryFilter {
  std::optional<std::string> since;
  std::optional<std::string> until;
  std::optional<char> spread_letter;
  std::optional<int> card;  // among the cards the spread shows
};

struct DeleteResult {
  bool found = false;
  // False when another program still reads the journal, so its log could not
  // be emptied yet: the zeros that replace the entry reach the file only
  // with the next checkpoint.
  bool log_emptied = false;
};

std::string_view source_name(ReadingSource source);

class JournalStore {
 public:
  JournalStore(const std::string& path, Use use, int busy_timeout_ms = kBusyTimeout_ms);
  ~JournalStore();
  JournalStore(JournalStore&&) noexcept;
  JournalStore& operator=(JournalStore&&) noexcept;

  // The new entry's number.
  std::int64_t keep(const PrintedReading& reading, std::string_view printout,
                    std::string_view kept_at);
  using SummaryVisit = std::function<void(const EntrySummary&)>;
  // Newest first, one at a time (the same object, changed, each time).
  void list(const EntryFilter& filter, const SummaryVisit& visit);
  std::vector<EntrySummary> list(const EntryFilter& filter);
  // Entries where every word stands in the printout or in the note (as a
  // word, in any case), newest first.
  void search(const std::vector<std::string>& words, const EntryFilter& filter,
              const SummaryVisit& visit);
  std::vector<EntrySummary> search(const std::vector<std::string>& words,
                                   const EntryFilter& filter);
  std::optional<Entry> entry(std::int64_t number);
  // Oldest first.
  void each_entry(const EntryFilter& filter, const std::function<void(const Entry&)>& visit);
  // False when there is no such entry.
  bool set_note(std::int64_t number, std::string_view note);
  // The entry and every trace of its text: the word indexes are merged
  // without it, its pages are zeroed, and the log is emptied into the file.
  DeleteResult remove(std::int64_t number);

 private:
  bool empty_log();
  std::unique_ptr<Database> db_;
};

}  // namespace corvalet::platform::journal
