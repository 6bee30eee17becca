// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a journal is opened for.

namespace corvalet::platform::journal {

enum class Use {
  Read,    // read only; a missing file, or one with no journal in it yet, is a
           // Missing error
  Change,  // notes and deletions: an existing journal, else Missing
  Keep,    // new entries: the file and its folder are made if need be,
           // private to the user
};

}  // namespace corvalet::platform::journal
