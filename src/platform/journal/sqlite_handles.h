// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Owned SQLite connections and statements. Every value goes into a statement
// as a bound parameter; the texts of the statements are the program's own.

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/journal/journal_error.h"

namespace corvalet::platform::journal {

class Statement;

class Database {
 public:
  // Unchanging: read-only, on a file nobody writes meanwhile (a read-only
  // file system or folder, where the log's side files cannot be made).
  enum class Access { ReadOnly, ReadWrite, Unchanging };
  // Opens an existing file (ReadOnly) or opens and creates (ReadWrite); a
  // connection that another holds a lock against waits up to busy_timeout_ms.
  Database(const std::string& path, Access access, int busy_timeout_ms);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* get() const { return db_; }
  // Runs statements that take no values and give no rows.
  void run(const char* sql);
  // A JournalError that says what the last failed call meant.
  [[noreturn]] void fail(int code) const;
  const std::string& path() const { return path_; }

 private:
  sqlite3* db_ = nullptr;
  std::string path_;
};

class Statement {
 public:
  Statement(Database& db, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, as SQLite's do.
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, std::string_view text);
  Statement& bind_blob(int index, std::string_view bytes);
  Statement& bind_null(int index);
  // True while there is a row; false when the statement is done.
  bool step();
  // Runs a statement that gives no rows.
  void run();
  void reset();

  std::int64_t integer(int column) const;
  std::optional<std::int64_t> optional_integer(int column) const;
  std::string text(int column) const;
  // Valid until the next step.
  std::string_view text_view(int column) const;
  void text_into(int column, std::string& out) const;
  char first_byte(int column, char otherwise) const;

 private:
  Database& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT; rolled back when left by an exception.
class WriteTransaction {
 public:
  explicit WriteTransaction(Database& db);
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  void commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace corvalet::platform::journal
