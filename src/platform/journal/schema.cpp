// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/journal/schema.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace corvalet::platform::journal {
namespace {

// Each step takes a journal from the version of its index to the next; a
// journal is made by running them all from version 0, the empty file.
// Entries keep their number for good (AUTOINCREMENT). The printouts stand
// in a table of their own so that listing the entries reads none of them.
// The word indexes hold no text of their own (content=''): the triggers feed
// them from the entries, and take a deleted entry's words out again.
constexpr std::array<const char*, kSchemaVersion> kSteps = {
    // To version 1.
    R"sql(
CREATE TABLE entry (
  number INTEGER PRIMARY KEY AUTOINCREMENT,
  kept_at TEXT NOT NULL,
  spread_letter TEXT NOT NULL,
  spread_name TEXT NOT NULL,
  source TEXT NOT NULL CHECK (source IN ('keyboard', 'mouse', 'physical deck')),
  seed_s INTEGER,
  position_count INTEGER NOT NULL,
  cards TEXT NOT NULL,
  note TEXT NOT NULL DEFAULT ''
);
CREATE TABLE printout (
  entry INTEGER PRIMARY KEY REFERENCES entry (number),
  bytes BLOB NOT NULL
);
CREATE VIRTUAL TABLE printout_words USING fts5 (text, content='');
CREATE VIRTUAL TABLE note_words USING fts5 (text, content='');
CREATE TRIGGER printout_kept AFTER INSERT ON printout BEGIN
  INSERT INTO printout_words (rowid, text) VALUES (new.entry, CAST(new.bytes AS TEXT));
END;
CREATE TRIGGER printout_gone BEFORE DELETE ON printout BEGIN
  INSERT INTO printout_words (printout_words, rowid, text)
    VALUES ('delete', old.entry, CAST(old.bytes AS TEXT));
END;
CREATE TRIGGER entry_kept AFTER INSERT ON entry BEGIN
  INSERT INTO note_words (rowid, text) VALUES (new.number, new.note);
END;
CREATE TRIGGER note_changed AFTER UPDATE OF note ON entry BEGIN
  INSERT INTO note_words (note_words, rowid, text) VALUES ('delete', old.number, old.note);
  INSERT INTO note_words (rowid, text) VALUES (new.number, new.note);
END;
CREATE TRIGGER entry_gone BEFORE DELETE ON entry BEGIN
  DELETE FROM printout WHERE entry = old.number;
  INSERT INTO note_words (note_words, rowid, text) VALUES ('delete', old.number, old.note);
END;
)sql",
};

std::string errno_text() {
  return std::strerror(errno);
}

// What the header says, and whether there is anything in the file.
struct Mark {
  std::int64_t application_id = 0;
  std::int64_t version = 0;
  std::int64_t objects = 0;
  // An empty file, or one that another program is making into a journal.
  bool empty() const { return application_id == 0 && version == 0 && objects == 0; }
};

JournalError not_a_journal(const std::string& path) {
  return {Fault::NotAJournal, path + ": not a journal of readings; it is left as it is"};
}

JournalError no_journal_yet(const std::string& path) {
  return {Fault::Missing, path + ": no journal here yet"};
}

// One statement, so that all three are read at one moment: a journal that
// another program makes meanwhile is seen before or after, never half made
// (an empty mark beside the new tables reads as a foreign file).
Mark read_mark(Database& db) {
  try {
    Statement s(db,
                "SELECT application_id, user_version, (SELECT count(*) FROM sqlite_schema)"
                " FROM pragma_application_id(), pragma_user_version()");
    if (!s.step()) return {};
    return {.application_id = s.integer(0), .version = s.integer(1), .objects = s.integer(2)};
  } catch (const JournalError& e) {
    if (e.fault() == Fault::NotAJournal) throw not_a_journal(db.path());
    throw;
  }
}

// Throws unless the mark is that of a journal this program can write, or of
// an empty file.
void accept(const Mark& mark, const std::string& path) {
  if (mark.empty()) return;
  if (mark.application_id != kApplicationId) throw not_a_journal(path);
  if (mark.version > kSchemaVersion) {
    throw JournalError(Fault::Newer, path + ": a journal of version " +
                                         std::to_string(mark.version) +
                                         ", newer than this program's (" +
                                         std::to_string(kSchemaVersion) + "); it is left as it is");
  }
}

// A new journal is the user's alone: its folder and the file itself (the
// database's side files take the file's permissions).
void make_file(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) {
    std::filesystem::path made;
    for (const auto& part : folder) {
      made /= part;
      if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
        throw JournalError(Fault::CannotWrite, made.string() + ": " + errno_text());
      }
    }
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
  } else if (errno != EEXIST) {
    throw JournalError(Fault::CannotWrite, path + ": " + errno_text());
  }
}

void check_file_kind(const std::string& path, Use use) {
  struct stat info {};
  // A link to a journal elsewhere is that journal.
  if (::stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) throw JournalError(Fault::CannotWrite, path + ": " + errno_text());
    if (use != Use::Keep) {
      throw no_journal_yet(path);
    }
    make_file(path);
    return;
  }
  if (!S_ISREG(info.st_mode)) throw not_a_journal(path);
}

void bring_up_to_date(Database& db) {
  WriteTransaction change(db);
  // Read again under the write lock: another program may have made the
  // journal since the first look.
  const Mark mark = read_mark(db);
  accept(mark, db.path());
  for (std::int64_t version = mark.version; version < kSchemaVersion; ++version) {
    db.run(kSteps[static_cast<std::size_t>(version)]);
  }
  if (mark.version != kSchemaVersion) {
    // Our own constants: nothing from outside goes into these texts.
    db.run(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
    db.run(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
  }
  change.commit();
}

// Two programs that make a new journal at once may both ask for the change
// to WAL while each reads the file; rather than let both wait on the other,
// SQLite refuses one at once. That one asks again until the wait is over.
void use_wal(Database& db, int busy_timeout_ms) {
  constexpr int kRetry_ms = 10;
  for (int waited_ms = 0;; waited_ms += kRetry_ms) {
    try {
      db.run("PRAGMA journal_mode = WAL");
      return;
    } catch (const JournalError& e) {
      if (e.fault() != Fault::Busy || waited_ms >= busy_timeout_ms) throw;
    }
    sqlite3_sleep(kRetry_ms);
  }
}

}  // namespace

std::unique_ptr<Database> open_journal(const std::string& path, Use use, int busy_timeout_ms) {
  check_file_kind(path, use);
  {
    // The first look writes nothing, whatever the file turns out to be.
    auto look = std::make_unique<Database>(path, Database::Access::ReadOnly, busy_timeout_ms);
    Mark mark;
    try {
      mark = read_mark(*look);
      accept(mark, path);
    } catch (const JournalError& e) {
      // A journal in a folder where its log's side files cannot be made is
      // still read, as it stands.
      if (e.fault() != Fault::CannotWrite || use != Use::Read) throw;
      look = std::make_unique<Database>(path, Database::Access::Unchanging, busy_timeout_ms);
      mark = read_mark(*look);
      accept(mark, path);
    }
    if (use == Use::Read) {
      // Nothing to read in it yet: its tables are not there.
      if (mark.empty()) throw no_journal_yet(path);
      return look;
    }
  }
  auto db = std::make_unique<Database>(path, Database::Access::ReadWrite, busy_timeout_ms);
  // Deleted entries are overwritten with zeros, in the file and in the log.
  db->run("PRAGMA secure_delete = ON");
  db->run("PRAGMA foreign_keys = ON");
  // Several programs at once: readers and one writer side by side.
  use_wal(*db, busy_timeout_ms);
  db->run("PRAGMA synchronous = FULL");
  bring_up_to_date(*db);
  return db;
}

}  // namespace corvalet::platform::journal
