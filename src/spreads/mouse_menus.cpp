// SPDX-License-Identifier: GPL-2.0-or-later
#include "spreads/mouse_menus.h"

#include <optional>

#include "catalogue/main_menu.h"
#include "catalogue/spreads.h"
#include "core/program.h"
#include "deck/layouts.h"
#include "deck/panel.h"
#include "devices/input.h"
#include "devices/music.h"
#include "print/check_print.h"
#include "screen/pictures.h"
#include "screen/regions.h"
#include "spreads/help.h"
#include "spreads/mouse_cells.h"
#include "spreads/mouse_click.h"
#include "spreads/navigation.h"

namespace corvalet::spreads {
namespace {

void read_pointer(Program& p) {
  devices::mouse_position(p, &p.state.x, &p.state.y);
}

// Escape2: Q ends the program; any other key is dropped.
bool Escape2(Program& p) {
  return devices::Get_One_Char(p) == 'Q';
}

// Escape: Q ends the program; Esc leaves the reading for the main menu.
std::optional<ScreenId> Escape(Program& p) {
  const std::int16_t key = devices::Get_One_Char(p);
  if (key == 'Q') return ScreenId::End;
  if (key != devices::kEsc) return std::nullopt;
  devices::cursor_off(p);
  screen::EraseMain(p);
  screen::MaskMain(p, catalogue::main_bar());
  if (p.state.count == 1) {
    screen::EraseBoth(p);
    screen::Lady(p);
  } else {
    screen::EraseText(p);
  }
  screen::Deck(p);
  return MouseCheck(p);
}

}  // namespace

NextScreen MMainOpts(Program& p) {
  screen::draw_title_line(p);
  p.state.count = 0;
  forget_clicks(p);
  for (;;) {
    if (p.pc.kbhit() && Escape2(p)) return ScreenId::End;
    p.state.choice = choice_value(MainChoice::Nothing);
    devices::cursor_on(p);
    if (!click_started(p)) continue;
    read_pointer(p);
    const MainHit hit = main_menu_hit(p.state.x, p.state.y);
    p.state.choice = hit.choice;
    if (hit.spread) return start_spread(p, *hit.spread, InputMode::Mouse);
    if (hit.manual) {
      devices::cursor_off(p);
      devices::switch_tune(p, catalogue::kManualEntry.tune);
      return ScreenId::ManualLookup;
    }
    switch (static_cast<MainChoice>(hit.choice)) {
      case MainChoice::Quit:
        return ScreenId::End;
      case MainChoice::Info:
        show_info_page(p, InputMode::Mouse);
        break;
      case MainChoice::Mode:
        devices::cursor_off(p);
        return ScreenId::MainKeyboard;
      default:  // "Esc Main" does nothing here
        break;
    }
  }
}

NextScreen mouse_position_menu(Program& p, const catalogue::Spread& spread) {
  devices::cursor_on(p);
  p.state.count = 0;
  forget_clicks(p);
  for (;;) {
    p.state.choice = 0;
    if (p.pc.kbhit()) {
      if (auto next = Escape(p)) return *next;
    }
    if (!click_started(p)) continue;
    // A click anywhere ends the card view.
    if (p.state.count == 1) return Opt(p, spread, InputMode::Mouse);
    read_pointer(p);
    p.state.choice = position_menu_hit(spread, p.state.x, p.state.y);
    const std::int16_t choice = p.state.choice;
    if (choice >= 1 && choice <= spread.position_count()) {
      p.state.count = 1;
      devices::cursor_off(p);
      deck::PicIntN(p, choice);
      draw_heading(p, spread, choice, InputMode::Mouse);
      continue;
    }
    switch (static_cast<BarChoice>(choice)) {
      case BarChoice::EscMain:
        devices::cursor_off(p);
        MainSet(p);
        return ScreenId::MainMouse;
      case BarChoice::Quit:
        return ScreenId::End;
      case BarChoice::Print:
        devices::cursor_off(p);
        p.state.SendBack = spread.mouse.print_code;
        if (auto next = print::CheckPrint(p, spread, InputMode::Mouse)) return *next;
        devices::cursor_on(p);
        forget_clicks(p);
        break;
      case BarChoice::Info:
        show_help_page(p, spread, InputMode::Mouse);
        break;
      default:
        break;
    }
  }
}

}  // namespace corvalet::spreads
