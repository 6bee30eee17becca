// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The menus of mouse mode: clicks on the bar's cells and on the face-down cards.

#include "core/screen_id.h"

namespace corvalet::catalogue {
struct Spread;
}

namespace corvalet::spreads {

NextScreen MMainOpts(Program& p);
// MStarOpts, MCelticOpts, ...: the mouse position menu of a reading.
NextScreen MPositionOpts(Program& p, const catalogue::Spread& spread);

}  // namespace corvalet::spreads
