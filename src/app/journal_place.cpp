// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/journal_place.h"

#include <string_view>

#include "platform/files.h"

namespace corvalet::app {
namespace {

// Settles the journal's path by trying three settings in order and stopping at the first usable
// one; when none is, the result carries an error text and an empty path. An unset setting and an
// empty one count the same.
constexpr std::string_view kJournalName = "/corvalet/journal.sqlite3";

// A null from `get` becomes an empty string, since std::string cannot be built from a null
// pointer.
std::string setting(const char* (*get)(const char*), const char* name) {
  const char* value = get(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

JournalPlace journal_place(const char* (*get)(const char*), const std::string& start_dir) {
  if (std::string file = setting(get, kJournalFileSetting); !file.empty()) {
    return {.path = platform::path_from_start_dir(file, start_dir)};
  }
  if (std::string data = setting(get, "XDG_DATA_HOME"); data.starts_with('/')) {
    return {.path = data + std::string(kJournalName)};
  }
  // HOME=/home/u gives /home/u/.local/share/corvalet/journal.sqlite3; a relative HOME falls
  // through to the error.
  if (std::string home = setting(get, "HOME"); home.starts_with('/')) {
    return {.path = home + "/.local/share" + std::string(kJournalName)};
  }
  return {.error = "no place for the journal: HOME is not set; set CORVALET_JOURNAL_FILE"};
}

}  // namespace corvalet::app
