// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The spreads' help pages and the main menu's information page.

#include "core/screen_id.h"

namespace corvalet {
struct Program;
}

namespace corvalet::catalogue {
struct HelpPage;
struct Spread;
}  // namespace corvalet::catalogue

namespace corvalet::spreads {

// Starhelp, Celtichelp, ...: a spread's help page.
void DrawHelp(Program& p, const catalogue::HelpPage& page);
void Wisdom(Program& p);

// A page over the text area until any key, then the text area as it was: the
// text area cleared, the page drawn, the key read whole, the text area cleared
// again and the card back (information page) or the face-down layout (a
// spread's help page) drawn anew. In mouse mode the cursor is hidden
// meanwhile and presses made during the page are dropped afterwards.
void ShowInfoPage(Program& p, InputMode mode);
void ShowHelpPage(Program& p, const catalogue::Spread& spread, InputMode mode);

}  // namespace corvalet::spreads
