// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A journal in a folder of its own, and the readings the tests keep in it.

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/journal/journal_store.h"
#include "support/temp_dir.h"

namespace corvalet::testing {

inline platform::PrintedReading a_reading(char letter = 'E', int positions = 3) {
  platform::PrintedReading r;
  r.spread_letter = letter;
  r.spread_name = "3 Card Past, Present, Future";
  r.source = platform::ReadingSource::Keyboard;
  r.seed_s = 1000000;
  r.position_count = positions;
  for (int k = 1; k <= 13; ++k) r.cards.push_back({.number = k + 10, .reversed = k % 3 == 0});
  return r;
}

inline std::string file_bytes(const std::filesystem::path& path) {
  if (std::filesystem::is_directory(path)) return "(a folder)";
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything of the journal on disk: the file and its log.
inline std::string journal_bytes(const std::filesystem::path& path) {
  return file_bytes(path) + file_bytes(path.string() + "-wal");
}

class JournalTest : public ::testing::Test {
 protected:
  platform::journal::JournalStore store(
      platform::journal::Use use = platform::journal::Use::Keep) const {
    return {path_.string(), use, 200};
  }
  std::int64_t keep(std::string_view printout, const platform::PrintedReading& r = a_reading(),
                    std::string_view kept_at = "2026-12-26T10:32:01+01:00") const {
    return store().keep(r, printout, kept_at);
  }

  TempDir dir_;
  std::filesystem::path path_ = dir_.path() / "readings" / "journal.sqlite3";
};

// A statement on the journal through a connection of its own.
inline void run_sql(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

}  // namespace corvalet::testing
