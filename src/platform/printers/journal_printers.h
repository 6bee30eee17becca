// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The channels that keep readings in the journal: the journal alone, in the
// printer's place, or the journal beside a printer.

#include <memory>

#include "platform/printer.h"
#include "platform/reading_journal.h"

namespace corvalet::platform {

// CORVALET_PRINTER=journal: always ready, no printer asked; a printout the
// journal cannot keep is a printout the printer did not take, and the
// printer error screen says so. Without a journal it is a printer that is
// not there.
std::unique_ptr<Printer> make_journal_printer(std::shared_ptr<ReadingJournal> journal);

// CORVALET_JOURNAL=1: `printer` as it is, and each reading's printout that it
// took whole is kept in the journal as well. The printout stands even when
// the journal cannot keep it: one line on stderr says why.
std::unique_ptr<Printer> keep_beside(std::unique_ptr<Printer> printer,
                                     std::shared_ptr<ReadingJournal> journal);

}  // namespace corvalet::platform
