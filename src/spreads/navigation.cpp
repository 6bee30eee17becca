// SPDX-License-Identifier: GPL-2.0-or-later
#include "spreads/navigation.h"

#include "catalogue/main_menu.h"
#include "catalogue/spreads.h"
#include "core/check.h"
#include "core/program.h"
#include "deck/layouts.h"
#include "deck/shuffle.h"
#include "devices/input.h"
#include "devices/music.h"
#include "screen/menu_bar.h"
#include "screen/pictures.h"
#include "screen/regions.h"

namespace corvalet::spreads {

// Sets the cursor to suit the screen it returns. Only mouseyn 1 means the mouse menu; any other
// value gives the keyboard one.
ScreenId MouseCheck(Program& p) {
  if (p.state.mouseyn == 1) {
    devices::cursor_on(p);
    return ScreenId::MainMouse;
  }
  devices::cursor_off(p);
  return ScreenId::MainKeyboard;
}

// Only repaints; the caller returns the screen to go to.
void MainSet(Program& p) {
  screen::EraseMain(p);
  screen::MaskMain(p, catalogue::main_bar());
  screen::EraseText(p);
  screen::Deck(p);
}

// Draws the layout again without Shuffle or PosNeg, so going back from a card does not deal anew.
void ReadScreen(Program& p, const catalogue::Spread& spread) {
  screen::EraseBoth(p);
  screen::Lady(p);
  deck::Pattern(p, spread.layout);
}

NextScreen Opt(Program& p, const catalogue::Spread& spread, InputMode mode) {
  ReadScreen(p, spread);
  return catalogue::position_menu(spread, mode);
}

// Records the spread's codes, changes the tune, repaints, then deals. Shuffle and PosNeg belong
// here, while Opt skips both, so a reading is dealt once per start.
NextScreen SpreadStart(Program& p, const catalogue::Spread& spread, InputMode mode) {
  // The code depends on the mode: the same spread has separate keyboard and mouse entries.
  p.state.opt = spread.codes(mode).opt;
  p.state.pattern = spread.pattern;
  if (mode == InputMode::Mouse) devices::cursor_off(p);
  devices::SwitchTune(p, spread.tune);
  screen::EraseMain(p);
  screen::DrawMenuBar(p, catalogue::spread_bar(spread));
  screen::EraseText(p);
  deck::Circle(p);
  deck::Pattern(p, spread.layout);
  deck::Shuffle(p);
  deck::PosNeg(p);
  return catalogue::position_menu(spread, mode);
}

void DrawHeading(Program& p, const catalogue::Spread& spread, int position, InputMode mode) {
  // Guards the index below: position 1 reads element 0, while position 0 would become a huge index
  // in the cast to size_t.
  CORVALET_CHECK(position >= 1 && position <= spread.position_count());
  const catalogue::Position& pos = spread.positions[static_cast<std::size_t>(position - 1)];
  // The optional first line stands at y 200; the main heading stays at y 220 with or without it.
  if (!pos.heading_first.empty()) p.g().outtextxy(230, 200, pos.heading_first);
  // Without a mouse wording of its own, a position shows the common heading in both modes.
  const bool mouse_text = mode == InputMode::Mouse && !pos.heading_mouse.empty();
  p.g().outtextxy(230, 220, mouse_text ? pos.heading_mouse : pos.heading);
}

}  // namespace corvalet::spreads
