// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A reader that has gone away: stderr piped into a pager that was quit, a
// printer pipe whose reader ended.

namespace corvalet::platform {

// From now on a write to such a pipe fails with EPIPE, which every writer
// handles, instead of raising SIGPIPE, which would end the program in the
// middle of whatever it was doing. Commands the program starts get the usual
// SIGPIPE back (see run_command).
void keep_running_on_closed_pipes();

}  // namespace corvalet::platform
