#pragma once
// The menus of mouse mode: clicks on the bar's cells and on the face-down cards.

#include "app/screen.h"

namespace corvalet::spreads {

ScreenId MMainOpts(Program& p);
// The mouse position menu of the spread in `opt`.
ScreenId MPositionOpts(Program& p);

}  // namespace corvalet::spreads
