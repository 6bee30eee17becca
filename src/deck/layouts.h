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

// The card backs of a layout in drawing order.
using Layout = std::span<const LayoutCard>;

// Each spread's layout, defined in layouts.cpp; the spread's row names it
// beside its `pattern` code (in the comments).
extern const Layout kStarLayout;    // 1
extern const Layout kCelticLayout;  // 2
extern const Layout kFrenchLayout;  // 3
extern const Layout kDailyLayout;   // 4
extern const Layout kWeekLayout;    // 5
extern const Layout kCSLayout;      // 6
extern const Layout kQALayout;      // 7
extern const Layout kCCLayout;      // 8
extern const Layout kPPF3Layout;    // 9
extern const Layout kPPF9Layout;    // 10
extern const Layout kClassLayout;   // 11

// The face-down layout of the spread in use: card backs and their bars, then
// the position letters in colour 2. An empty layout draws nothing.
void Pattern(Program& p, const Layout& layout);
void Circle(Program& p);

}  // namespace corvalet::deck
