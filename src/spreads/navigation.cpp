// SPDX-License-Identifier: GPL-2.0-or-later
#include "spreads/navigation.h"

#include "catalogue/spreads.h"
#include "core/program.h"
#include "deck/layouts.h"
#include "deck/shuffle.h"
#include "devices/input.h"
#include "devices/music.h"
#include "screen/menu_bar.h"
#include "screen/pictures.h"
#include "screen/regions.h"

namespace corvalet::spreads {

ScreenId MouseCheck(Program& p) {
  if (p.state.mouseyn == 1) {
    devices::cursor_on(p);
    return ScreenId::MainMouse;
  }
  devices::cursor_off(p);
  return ScreenId::MainKeyboard;
}

void MainSet(Program& p) {
  screen::EraseMain(p);
  screen::MaskMain(p);
  screen::EraseText(p);
  screen::Deck(p);
}

void ReadScreen(Program& p) {
  screen::EraseBoth(p);
  screen::Lady(p);
  deck::Pattern(p);
}

std::optional<ScreenId> Opt(Program& p) {
  ReadScreen(p);
  const std::int32_t opt = p.state.opt;
  if (opt >= 1 && opt <= catalogue::kSpreads) return ScreenId::PositionKeyboard;
  if (opt >= 1 + catalogue::kMouseOptOffset &&
      opt <= catalogue::kSpreads + catalogue::kMouseOptOffset)
    return ScreenId::PositionMouse;
  return std::nullopt;
}

ScreenId SpreadStart(Program& p, const catalogue::Spread& spread, Mode mode) {
  p.state.opt = mode == Mode::Keyboard ? spread.opt : spread.mouse_opt();
  p.state.pattern = spread.pattern;
  if (mode == Mode::Mouse) devices::cursor_off(p);
  devices::SwitchTune(p, spread.tune);
  screen::EraseMain(p);
  screen::DrawMenuBar(p, catalogue::spread_bar(spread));
  screen::EraseText(p);
  deck::Circle(p);
  deck::Pattern(p);
  deck::Shuffle(p);
  deck::PosNeg(p);
  return mode == Mode::Keyboard ? ScreenId::PositionKeyboard : ScreenId::PositionMouse;
}

void DrawHeading(Program& p, const catalogue::Spread& spread, int position, Mode mode) {
  const catalogue::Position& pos = spread.positions[static_cast<std::size_t>(position - 1)];
  if (!pos.heading_first.empty()) p.g().outtextxy(230, 200, pos.heading_first);
  const bool mouse_text = mode == Mode::Mouse && !pos.heading_mouse.empty();
  p.g().outtextxy(230, 220, mouse_text ? pos.heading_mouse : pos.heading);
}

}  // namespace corvalet::spreads
