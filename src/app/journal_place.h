// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where the journal of readings is, for the program and the journal command
// alike.

#include <string>

namespace corvalet::app {

inline constexpr const char* kJournalFileSetting = "CORVALET_JOURNAL_FILE";

struct JournalPlace {
  std::string path;
  std::string error;  // when there is no place for it: why
};

// CORVALET_JOURNAL_FILE (a relative path from `start_dir`), else
// $XDG_DATA_HOME/corvalet/journal.sqlite3, else
// $HOME/.local/share/corvalet/journal.sqlite3. A relative XDG_DATA_HOME is
// passed over, as the base directory rules ask.
JournalPlace journal_place(const char* (*get)(const char*), const std::string& start_dir);

}  // namespace corvalet::app
