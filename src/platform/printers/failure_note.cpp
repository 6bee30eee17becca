// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/failure_note.h"

#include <cstdio>

namespace corvalet::platform {

void FailureNote::failed(std::string_view reason) {
  if (reason.empty() || reason == last_said_) return;
  last_said_ = reason;
  std::fprintf(stderr, "corvalet: printer %s: %.*s\n", channel_.c_str(),
               static_cast<int>(reason.size()), reason.data());
}

}  // namespace corvalet::platform
