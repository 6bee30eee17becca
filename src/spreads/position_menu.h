// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The keyboard position menus of the readings.

#include "core/screen_id.h"

namespace corvalet::catalogue {
struct Spread;
}

namespace corvalet::spreads {

// StarOpts, QAOpts, CelticOpts, ...: the keyboard position menu of a reading.
// A position's letter turns its card over until any key, P prints the reading,
// Z shows the spread's help page, Esc goes back to the main menu, Q ends.
NextScreen keyboard_position_menu(Program& p, const catalogue::Spread& spread);

}  // namespace corvalet::spreads
