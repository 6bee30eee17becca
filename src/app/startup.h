// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "core/screen_id.h"

namespace corvalet {
struct Program;

namespace app {
// Start-up through the opening sequence; gives the first main menu.
ScreenId start_up(Program& p);
// False when the display driver cannot be registered.
bool Initscreen(Program& p);
void Intro(Program& p);
void Title(Program& p);
void Intro2(Program& p);
void Main(Program& p);
}  // namespace app
}  // namespace corvalet
