// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The manual card lookup: any of the 44 cards by number, outside a reading.

#include "core/screen_id.h"

namespace corvalet::manual {

// Entering the lookup: the mouse cursor hidden, the lookup's bar and the side
// picture; then the prompt.
ScreenId ManualSet(Program& p);
// The prompt loop. Left only through the field's Esc (the main menu of the
// detected mode) or q (the end of the program).
ScreenId ManualRead(Program& p);

}  // namespace corvalet::manual
