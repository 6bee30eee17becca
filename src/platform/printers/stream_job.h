// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One printout handed to a path that takes a byte stream: a device, a named
// pipe or a file.

#include <string>
#include <string_view>

#include "platform/printer.h"

namespace corvalet::platform {

// Opens `path` with `open_flags` (never blocking), takes the path's exclusive
// lock so that parallel programs never mix their printouts, and writes the
// printout, as one write where the path takes it so. A printer that takes no
// byte for the stall time, or not the whole printout within the job time,
// loses the job; so does one that the user stops waiting for. A regular file
// that did not take the whole printout is cut back to its length before it,
// so that it never keeps a torn printout.
struct StreamJobEnd {
  bool taken = false;   // every byte got there
  std::string failure;  // why not, in a few words; empty when the user stopped waiting
};
StreamJobEnd send_stream_printout(const std::string& path, int open_flags,
                                  std::string_view printout, const PrintDeadlines& deadlines,
                                  WaitHook& wait);

}  // namespace corvalet::platform
