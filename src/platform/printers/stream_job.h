// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One printout written to an open descriptor, remembering whether every byte
// got there.

#include <string>
#include <string_view>

#include "platform/printers/unique_fd.h"

namespace corvalet::platform {

class StreamJob {
 public:
  // Opens `path` with `flags`; a failed open fails the job and its writes
  // are dropped.
  void start(const std::string& path, int flags);
  void write(std::string_view bytes);
  // Closes; true when the open, every write and the close succeeded.
  bool finish();

 private:
  UniqueFd fd_{};
  bool failed_ = false;
};

}  // namespace corvalet::platform
