// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The face-down layouts of the spreads and the shuffle animation.

#include <span>

#include "screen/pictures.h"

namespace corvalet {
struct Program;
}

namespace corvalet::deck {

struct LayoutCard {
  char letter = 'A';
  int x = 0;  // card back's top-left corner
  int y = 0;
  bool has_bar = true;
  screen::Bar bar{};
  int label_x = 0;
  int label_y = 0;
};

// The card backs of layout `code` (1..11) in drawing order; empty otherwise.
std::span<const LayoutCard> layout(int code);

void Pattern(Program& p);
void Circle(Program& p);

}  // namespace corvalet::deck
