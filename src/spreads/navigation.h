// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The small steps between the main menu and a reading, shared by both input modes.

#include <optional>

#include "core/screen_id.h"

namespace corvalet {
struct Program;
}

namespace corvalet::catalogue {
struct Spread;
}

namespace corvalet::spreads {

enum class Mode { Keyboard, Mouse };

// Back to the main menu of the mode the start-up found.
ScreenId MouseCheck(Program& p);
void MainSet(Program& p);
void ReadScreen(Program& p);
// ReadScreen, then the position menu that `opt` names; nothing for another value.
std::optional<ScreenId> Opt(Program& p);
// The ten steps of a spread start; gives the position menu to enter.
ScreenId SpreadStart(Program& p, const catalogue::Spread& spread, Mode mode);
// The position heading of a revealed card, one line or two.
void DrawHeading(Program& p, const catalogue::Spread& spread, int position, Mode mode);

}  // namespace corvalet::spreads
