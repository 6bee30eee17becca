// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu's information page.
//
// Wording (c) 2026 Quillmere, written for Corvalet.

#include "spreads/info_page.h"

namespace corvalet::spreads {

// clang-format off
const InfoPage kInfoPageText = {
    .title = "Corvalet Manual",
    .lines = {{
        {115, "Think about your question before you choose a spread"},
        {130, "from the menu bar. Once a spread is chosen the cards"},
        {145, "shuffle by themselves between the main menu and the"},
        {160, "layout; there is nothing to shuffle by hand."},
        {185, "A reading is gone once Esc returns to the main menu:"},
        {200, "print it first (P. Print) to keep a copy on paper."},
        {225, "Choose a card by its letter key, or by clicking its"},
        {240, "card back with the mouse. In mouse mode the menus"},
        {255, "take only the Q and Esc keys; pages close on any key."},
        {280, "If pictures show as black areas, they were not found:"},
        {295, "start Corvalet from its launcher, which finds them."},
        {320, "Printing works with standard text printers."},
        {345, "The mouse needs its driver running as Corvalet starts."},
        {360, "The W key, or a click on W, swaps keyboard and mouse."},
    }},
    .disclaimer = "For reflection and entertainment only.",
};
// clang-format on

}  // namespace corvalet::spreads
