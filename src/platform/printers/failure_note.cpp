// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/failure_note.h"

#include "platform/process.h"

namespace corvalet::platform {

// Drops an empty reason or a repeat of the last; otherwise remembers it, until worked() clears it,
// and prints.
void FailureNote::failed(std::string_view reason) {
  if (reason.empty() || reason == last_said_) return;
  last_said_ = reason;
  print_error_line("corvalet: printer " + channel_ + ": " + std::string(reason));
}

}  // namespace corvalet::platform
