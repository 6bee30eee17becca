// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The small steps between the main menu and a reading, shared by both input modes.

#include "core/screen_id.h"

namespace corvalet {
struct Program;
}

namespace corvalet::catalogue {
struct Spread;
}

namespace corvalet::spreads {

// Back to the main menu of the mode the start-up found.
ScreenId MouseCheck(Program& p);
void MainSet(Program& p);
void ReadScreen(Program& p, const catalogue::Spread& spread);
// After a card view: ReadScreen, then the position menu of the reading, in
// the mode it is read in (the one `opt` records).
NextScreen Opt(Program& p, const catalogue::Spread& spread, InputMode mode);
// The ten steps of a spread start; gives the position menu to enter.
NextScreen SpreadStart(Program& p, const catalogue::Spread& spread, InputMode mode);
// The position heading of a revealed card (position 1..its count), one line or two.
void DrawHeading(Program& p, const catalogue::Spread& spread, int position, InputMode mode);

}  // namespace corvalet::spreads
