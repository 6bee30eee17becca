#pragma once
// The left button as the mouse menus act on it.

namespace corvalet {
struct Program;
}

namespace corvalet::spreads {

// True once for each press of the left button, and then not again until the
// button has been seen released. A screen is drawn in far less time than a
// click holds the button down, so reading the button as a bare state would let
// one click reveal a card and dismiss it at once, or print on every pass.
bool ClickStarted(Program& p);

}  // namespace corvalet::spreads
