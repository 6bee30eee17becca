// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Picture files in the current directory and the routines that draw them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvalet {
struct Program;
}

namespace corvalet::screen {

// The whole picture file, or nothing when it is missing, unreadable, empty or
// longer than a picture may be. A block whose header asks for more rows than
// it holds is refused later, when it is drawn.
std::optional<std::vector<std::uint8_t>> load_picture(Program& p, const std::string& name);

// Draws a loaded picture (or nothing) at (x, y) in copy mode.
void draw_picture(Program& p, const std::optional<std::vector<std::uint8_t>>& picture, int x,
                  int y);

// A rectangle with inclusive corners.
struct Bar {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
// A solid black bar; it leaves the solid black fill in force.
void black_bar(Program& p, const Bar& bar);
// A picture file drawn at (x, y), then a black bar: every picture drawn from a
// file is followed by the bar that tidies the edge below it.
void picture_with_bar(Program& p, std::string_view name, int x, int y, const Bar& bar);

void Lady(Program& p);   // side picture at (7, 72), bar (5, 372)-(188, 374)
void Deck1(Program& p);  // loads the card back into buffer2
void Deck(Program& p);   // card back at (380, 216), bar (380, 310)-(447, 310)
// Draws buffer2 at (x, y); the layouts and the shuffle animation use it.
void draw_card_back(Program& p, int x, int y);

}  // namespace corvalet::screen
