// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The printer error screen.

#include "core/screen_id.h"

namespace corvalet {
struct Program;
}

namespace corvalet::catalogue {
struct Spread;
}

namespace corvalet::print {

// Two lines at the foot of the screen until a key, then erased; gives the
// position menu to go back into, the reading's own in the mode of the request.
NextScreen Error(Program& p, const catalogue::Spread& spread, InputMode mode);

}  // namespace corvalet::print
