// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/closed_pipes.h"

#include <csignal>

namespace corvalet::platform {

// Sets SIGPIPE to ignored for the whole process; that setting survives exec, so children need it
// reset.
void keep_running_on_closed_pipes() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace corvalet::platform
