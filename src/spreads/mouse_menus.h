// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The menus of mouse mode: clicks on the bar's cells and on the face-down cards.

#include "core/screen_id.h"

namespace corvalet::catalogue {
struct Spread;
}

namespace corvalet::spreads {

// The mouse main menu: a click on a spread's cell starts it, "L. Manual" opens
// the lookup, "Z. Info" the information page, "W. Mouse" the keyboard menu.
NextScreen MMainOpts(Program& p);
// MStarOpts, MQAOpts, MCelticOpts, ...: the mouse position menu of a reading.
// A click on a face-down card turns it over until the next click; the bar's
// cells print, show the help page, go back to the main menu or end.
NextScreen mouse_position_menu(Program& p, const catalogue::Spread& spread);

}  // namespace corvalet::spreads
