// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The journal's file: what marks it as a journal, its schema version, and the
// steps that bring a journal of any earlier version up to this one.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/journal/journal_use.h"
#include "platform/journal/sqlite_handles.h"

namespace corvalet::platform::journal {

// In the file's header (PRAGMA application_id): "CVRL".
inline constexpr std::int64_t kApplicationId = 0x4356524C;
// PRAGMA user_version of a journal this program writes.
inline constexpr std::int64_t kSchemaVersion = 1;

// Opens the journal at `path`, its schema brought up to date for writing.
// The file is first read without writing: a file that is not a journal, or
// a journal of a later version, is refused as it is (NotAJournal, Newer)
// and never written to.
std::unique_ptr<Database> open_journal(const std::string& path, Use use, int busy_timeout_ms);

}  // namespace corvalet::platform::journal
