// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The left button as the mouse menus act on it.

namespace corvalet {
struct Program;
}

namespace corvalet::spreads {

// True once for each press of the left button: a held button does not act
// again until it has been released and pressed anew. A screen is drawn in far
// less time than a click holds the button down, so reading the button as a
// bare state would let one click reveal a card and dismiss it at once, or
// print on every pass. Counting presses also keeps a quick click that fell
// between two reads.
bool click_started(Program& p);

// Drops the presses made while no mouse menu was waiting (during a page that
// waits for a key, an animation, the lookup): they were clicks at a screen
// that ignores clicks, not at the menu that comes back.
void forget_clicks(Program& p);

}  // namespace corvalet::spreads
