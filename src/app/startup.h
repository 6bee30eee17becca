// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Start-up: the music check, the graphics mode and palette, the title screen,
// the mouse check and the opening sequence.

#include "core/screen_id.h"

namespace corvalet {
struct Program;

namespace app {
// Start-up through the opening sequence; gives the first main menu, the
// mouse one when a mouse driver answered.
ScreenId start_up(Program& p);
// Registers the display driver and the Gothic font, sets the graphics mode
// and the program's palette; false when the driver cannot be registered.
bool Initscreen(Program& p);
// The title screen's style (black, Gothic size 4, colour 12), then Title.
void Intro(Program& p);
// The title picture, the title tune and the program's name in Gothic.
void Title(Program& p);
// The one-line notice under the title, in the 8 x 8 font.
void Intro2(Program& p);
// The opening sequence: header band, main bar, side picture, the notice page
// until a key, then the card back loaded and drawn.
void Main(Program& p);
}  // namespace app
}  // namespace corvalet
