// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The X error SDL's wake-ups can cause as the window closes.

namespace corvalet::platform::sdl {

// SDL wakes a blocked wait for events by sending an event to its own window
// over a second connection to the X server. When the program ends right after
// such a wait, the server may see the window destroyed before that event, and
// answers BadWindow; Xlib's default handler then ends the program with status
// 1 however it meant to end. Only that error is let pass; every other X error
// goes to the handler that was in place. Called before SDL starts its video;
// does nothing where there is no Xlib.
void pass_over_stale_wakeups();

}  // namespace corvalet::platform::sdl
