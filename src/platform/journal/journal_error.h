// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Why the journal could not be read or written, sorted by what the user can
// do about it.

#include <stdexcept>
#include <string>

namespace corvalet::platform::journal {

enum class Fault {
  Busy,         // another program held the journal past the wait
  CannotWrite,  // a read-only file or folder, a full disk, an I/O error
  NotAJournal,  // the file is something else; it is left as it is
  Newer,        // a journal of a later schema than this program knows; left as it is
  Missing,      // no journal at that path yet
  Other,
};

class JournalError : public std::runtime_error {
 public:
  JournalError(Fault fault, const std::string& what) : std::runtime_error(what), fault_(fault) {}
  Fault fault() const { return fault_; }

 private:
  Fault fault_;
};

}  // namespace corvalet::platform::journal
