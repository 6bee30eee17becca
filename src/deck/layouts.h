#pragma once
// The face-down layouts of the spreads and the shuffle animation.

#include <span>

namespace corvalet {
struct Program;
}

namespace corvalet::deck {

struct Bar {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct LayoutCard {
  char letter = 'A';
  int x = 0;  // card back's top-left corner
  int y = 0;
  bool has_bar = true;
  Bar bar{};
  int label_x = 0;
  int label_y = 0;
};

// The card backs of layout `code` (1..11) in drawing order; empty otherwise.
std::span<const LayoutCard> layout(int code);

void Pattern(Program& p);
void Circle(Program& p);

}  // namespace corvalet::deck
