// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The menus of mouse mode: clicks on the bar's cells and on the face-down cards.

#include "core/screen_id.h"

namespace corvalet::spreads {

ScreenId MMainOpts(Program& p);
// The mouse position menu of the spread in `opt`.
ScreenId MPositionOpts(Program& p);

}  // namespace corvalet::spreads
