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

void Startup_Mask(Program& p);
// The title line, the main menu bar (made from the spread table, above this
// layer) and the frame of the work area.
void MaskMain(Program& p, const MenuBar& main_bar);
void EraseMain(Program& p);
void EraseText(Program& p);
void EraseBoth(Program& p);
// The title line in colour 14 at (0, 8), as both main menus draw it on entry.
void DrawTitleLine(Program& p);
// Black background, empty fill, top-left placement and the Gothic font at
// size 4 in colour 12: the style the title screen and the card panels start with.
void GothicTitleStyle(Program& p);
// The bar title cell: what is written in it names the screen.
platform::TextBox BarTitleCell();

}  // namespace corvalet::screen
