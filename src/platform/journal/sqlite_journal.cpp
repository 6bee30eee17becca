// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/journal/sqlite_journal.h"

#include <exception>

#include "platform/journal/journal_error.h"
#include "platform/journal/local_time.h"

namespace corvalet::platform::journal {
namespace {

// Keeps a printout by opening the store, stamping the entry with local time and closing the store
// again, all within one call. Failures derived from std::exception come back as text in the
// result, so a caller checks kept instead of catching them.
class SqliteJournal final : public ReadingJournal {
 public:
  explicit SqliteJournal(JournalSettings settings) : settings_(std::move(settings)) {}

  KeepResult keep(const PrintedReading& reading, std::string_view printout) override {
    try {
      JournalStore store(settings_.path, Use::Keep, settings_.busy_timeout_ms);
      store.keep(reading, printout, local_time_text(journal_clock_s(settings_.frozen_s)));
      return {.kept = true};
    } catch (const JournalError& e) {
      return {.why_not = e.what()};
    } catch (const std::exception& e) {
      // Errors from the database layer already begin with the path; other exceptions do not, so it
      // is added here.
      return {.why_not = settings_.path + ": " + e.what()};
    }
  }

 private:
  JournalSettings settings_;
};

}  // namespace

std::unique_ptr<ReadingJournal> make_sqlite_journal(JournalSettings settings) {
  return std::make_unique<SqliteJournal>(std::move(settings));
}

}  // namespace corvalet::platform::journal
