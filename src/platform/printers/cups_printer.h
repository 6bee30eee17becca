// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A print queue of the print server, through libcups. Each printout is one
// job, sent as plain text with page margins so that the server's filters can
// render it for any printer; a raw queue hands the bytes on as they are.

#include <memory>
#include <optional>
#include <string>

#include "platform/printer.h"

namespace corvalet::platform {

// The named queue, or, when `queue` is empty, the queue lp would print to:
// the user's own default (lpoptions -d, LPDEST, PRINTER) before the server's.
// A status read may take the stall time, a job the job time, each as a
// whole from its start (the lookup of the server's name included) however
// the server spreads its replies. Without libcups in the build
// the queue always reads as not selected.
std::unique_ptr<Printer> make_cups_printer(std::optional<std::string> queue,
                                           PrintDeadlines deadlines);

}  // namespace corvalet::platform
