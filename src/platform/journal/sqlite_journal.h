// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The journal the printer channels keep readings in: the SQLite file, opened
// for each printout, so that nothing is held open between two of them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/journal/journal_store.h"
#include "platform/reading_journal.h"

namespace corvalet::platform::journal {

struct JournalSettings {
  std::string path;                      // the journal file
  std::optional<std::int64_t> frozen_s;  // CORVALET_CLOCK: the time entries are kept at
  int busy_timeout_ms = kBusyTimeout_ms;
};

std::unique_ptr<ReadingJournal> make_sqlite_journal(JournalSettings settings);

}  // namespace corvalet::platform::journal
