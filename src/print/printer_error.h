// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The printer error screen.

#include "core/screen_id.h"

namespace corvalet {
struct Program;
}

namespace corvalet::print {

// Two lines at the foot of the screen until a key, then erased; gives the
// position menu to go back into: the mouse one for the mouse print codes
// (1..11), else the keyboard one.
ScreenId Error(Program& p);

}  // namespace corvalet::print
