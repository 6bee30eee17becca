// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The fixed regions of the screen: the header band with its cells, the framed
// work area, the card area and the text area.

#include <array>
#include <string_view>

#include "platform/text_layer.h"
#include "screen/menu_bar.h"

namespace corvalet {
struct Program;
}

namespace corvalet::screen {

inline constexpr std::string_view kTitleLine = "                      Quillmere - Corvalet";

// The header band and its six coloured cells; leaves the 8 x 8 font in colour 0.
void Startup_Mask(Program& p);
// The title line, the main menu bar (made from the spread table, above this
// layer) and the frame of the work area.
void MaskMain(Program& p, const MenuBar& main_bar);
// Readies the header band for another bar: covers the labels of rows 1 and 3
// and clears rows 4 to 8; the title line and rows 0 to 2 stay.
void EraseMain(Program& p);
// Clears the text area, (193, 71) to (634, 475), to black.
void EraseText(Program& p);
// Clears the card area and the text area together, (6, 71) to (634, 475).
void EraseBoth(Program& p);
// The title line in colour 14 at (0, 8), as both main menus draw it on entry.
void draw_title_line(Program& p);
// Black background, empty fill, top-left placement and the Gothic font at
// size 4 in colour 12: the style the title screen and the card panels start with.
void gothic_title_style(Program& p);
// The bar title cell: what is written in it names the screen.
platform::TextBox bar_title_cell();

}  // namespace corvalet::screen
