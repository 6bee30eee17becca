// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/journal/sqlite_handles.h"

#include <cctype>

namespace corvalet::platform::journal {
namespace {

// Every byte but the unreserved ones and "/" as %XX.
std::string uri_path(const std::string& path) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string out;
  for (const char c : path) {
    // A plain char may be negative, which isalnum does not accept and which would give a wrong
    // index into kHex below.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      // High half first, then low: "?" is 0x3F and becomes %3F, so it cannot start the URI's
      // options early.
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

Fault fault_of(int code) {
  // Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT, 517 or 0x205,
  // gives 5, SQLITE_BUSY.
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Fault::Busy;
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      // Failures to open or read land here too; open_journal relies on this fault to try again
      // with Access::Unchanging when it only has to read.
      return Fault::CannotWrite;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return Fault::NotAJournal;
    default:
      return Fault::Other;
  }
}

}  // namespace

Database::Database(const std::string& path, Access access, int busy_timeout_ms) : path_(path) {
  // A connection is used by one thread alone: no locking on every call.
  int flags = SQLITE_OPEN_NOMUTEX |
              (access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                           : SQLITE_OPEN_READONLY);
  // The library may be built to read a name that starts with "file:" as a
  // URI with options of its own; a path that starts with a folder is a file
  // name whatever it holds.
  std::string name = path.starts_with('/') ? path : "./" + path;
  if (access == Access::Unchanging) {
    name = "file:" + uri_path(name) + "?immutable=1";
    flags |= SQLITE_OPEN_URI;
  }
  const int code = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) fail(code);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busy_timeout_ms);
}

Database::~Database() {
  // With statements still unfinalized, close_v2 puts off the real closing until the last of them
  // is gone.
  sqlite3_close_v2(db_);
}

void Database::run(const char* sql) {
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) fail(code);
}

void Database::fail(int code) const {
  std::string what = path_ + ": ";
  // The message belongs to the connection's latest call, so fail must come before any other call
  // on it. Without a connection only the code's general text is left.
  what += db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  throw JournalError(fault_of(code), what);
}

Statement::Statement(Database& db, const char* sql) : db_(db) {
  // Only the first statement of the text is compiled; a script of several, such as a schema step,
  // has to go through Database::run.
  const int code = sqlite3_prepare_v2(db.get(), sql, -1, &stmt_, nullptr);
  if (code != SQLITE_OK) db.fail(code);
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, std::int64_t value) {
  const int code = sqlite3_bind_int64(stmt_, index, value);
  if (code != SQLITE_OK) db_.fail(code);
  return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
  const int code =
      sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (code != SQLITE_OK) db_.fail(code);
  return *this;
}

Statement& Statement::bind_blob(int index, std::string_view bytes) {
  const int code = sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) db_.fail(code);
  return *this;
}

Statement& Statement::bind_null(int index) {
  const int code = sqlite3_bind_null(stmt_, index);
  if (code != SQLITE_OK) db_.fail(code);
  return *this;
}

bool Statement::step() {
  const int code = sqlite3_step(stmt_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  db_.fail(code);
}

void Statement::run() {
  // Rows, if there are any, are passed over; a failure still throws from step.
  while (step()) {
  }
}

void Statement::reset() {
  // The result is ignored because it only repeats a failure of the last step, which has already
  // been thrown.
  sqlite3_reset(stmt_);
  // A reset alone keeps the bound values; clearing them to NULL stops one run's value from
  // slipping into the next.
  sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::integer(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

std::optional<std::int64_t> Statement::optional_integer(int column) const {
  // SQLite reads a NULL as the integer 0, so the type is asked first to keep a missing value apart
  // from a stored 0.
  if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) return std::nullopt;
  return sqlite3_column_int64(stmt_, column);
}

std::string Statement::text(int column) const {
  return std::string(text_view(column));
}

std::string_view Statement::text_view(int column) const {
  // Blobs and texts alike, every byte as stored.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
  // The size is asked after the pointer, since fetching the value may convert it. An empty blob,
  // like NULL, gives a null pointer and so an empty view.
  const int size = sqlite3_column_bytes(stmt_, column);
  return bytes ? std::string_view(bytes, static_cast<std::size_t>(size)) : std::string_view();
}

void Statement::text_into(int column, std::string& out) const {
  out.assign(text_view(column));
}

char Statement::first_byte(int column, char otherwise) const {
  const std::string_view text = text_view(column);
  return text.empty() ? otherwise : text.front();
}

WriteTransaction::WriteTransaction(Database& db) : db_(db) {
  // Takes the write lock at once, so the wait for another writer falls here and what is read
  // inside the transaction cannot be changed by others before the commit.
  db_.run("BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction() {
  // Calls SQLite directly because Database::run would throw, and a destructor may be running while
  // another exception is under way.
  if (open_) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void WriteTransaction::commit() {
  db_.run("COMMIT");
  // Reached only if COMMIT succeeded; after a failed one open_ stays true and the destructor rolls
  // back.
  open_ = false;
}

}  // namespace corvalet::platform::journal
