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

// Leaves the coordinates in the shared state, where the menus read them for their hit tests.
void read_pointer(Program& p) {
  devices::mouse_position(p, &p.state.x, &p.state.y);
}

// Escape2: Q ends the program; any other key is dropped.
bool Escape2(Program& p) {
  // The key is taken from the input even when it is dropped, so it cannot come up again on the
  // next pass.
  return devices::Get_One_Char(p) == 'Q';
}

// Escape: Q ends the program; Esc leaves the reading for the main menu.
std::optional<ScreenId> Escape(Program& p) {
  const std::int16_t key = devices::Get_One_Char(p);
  if (key == 'Q') return ScreenId::End;
  // An empty result tells the menu loop to carry on.
  if (key != devices::kEsc) return std::nullopt;
  devices::cursor_off(p);
  screen::EraseMain(p);
  screen::MaskMain(p, catalogue::main_bar());
  // count is 1 while a card is turned over. That view needs both areas erased and Lady called
  // again; without a card, erasing the text is enough.
  if (p.state.count == 1) {
    screen::EraseBoth(p);
    screen::Lady(p);
  } else {
    screen::EraseText(p);
  }
  screen::Deck(p);
  // Returns to the menu that mouseyn calls for, which need not be the mouse one.
  return MouseCheck(p);
}

}  // namespace

// Each pass takes a waiting key first, then looks for a new click, and reads the pointer only once
// there is one.
NextScreen MMainOpts(Program& p) {
  screen::DrawTitleLine(p);
  // Escape can lead here from an open card with count still 1.
  p.state.count = 0;
  ForgetClicks(p);
  for (;;) {
    if (p.pc.kbhit() && Escape2(p)) return ScreenId::End;
    p.state.choice = kNothing;
    devices::cursor_on(p);
    if (!ClickStarted(p)) continue;
    read_pointer(p);
    const MainHit hit = main_menu_hit(p.state.x, p.state.y);
    p.state.choice = hit.choice;
    // Must come before the switch, which knows only the main menu's own choices; a spread's choice
    // would fall to its default.
    if (hit.spread) return SpreadStart(p, *hit.spread, InputMode::Mouse);
    if (hit.manual) {
      devices::cursor_off(p);
      devices::SwitchTune(p, catalogue::kManualEntry.tune);
      return ScreenId::ManualLookup;
    }
    switch (hit.choice) {
      case kQuit:
        return ScreenId::End;
      case kInfo:
        ShowInfoPage(p, InputMode::Mouse);
        break;
      case kMode:
        devices::cursor_off(p);
        // Goes to the keyboard menu without touching mouseyn, so W there can still lead back here
        // when it is 1.
        return ScreenId::MainKeyboard;
      default:  // "Esc Main" does nothing here
        break;
    }
  }
}

// Works in two states kept in p.state.count: 0 with the layout on screen, 1 with a card turned
// over. A card click moves from 0 to 1; the next click leaves through Opt, and entering the menu
// again resets the count.
NextScreen MPositionOpts(Program& p, const catalogue::Spread& spread) {
  devices::cursor_on(p);
  p.state.count = 0;
  ForgetClicks(p);
  for (;;) {
    p.state.choice = 0;
    if (p.pc.kbhit()) {
      // Only Q and Esc give a value here; after any other key the pass goes on to the click test.
      if (auto next = Escape(p)) return *next;
    }
    if (!ClickStarted(p)) continue;
    // A click anywhere ends the card view.
    if (p.state.count == 1) return Opt(p, spread, InputMode::Mouse);
    read_pointer(p);
    p.state.choice = position_menu_hit(spread, p.state.x, p.state.y);
    const std::int16_t choice = p.state.choice;
    // Positions are tested before the bar codes, so a spread must have fewer than 14 positions for
    // kBarEscMain, 14, to reach the switch.
    if (choice >= 1 && choice <= spread.position_count()) {
      p.state.count = 1;
      // The cursor stays off for the whole card view, since only a fresh entry to this menu turns
      // it on again.
      devices::cursor_off(p);
      deck::PicIntN(p, choice);
      DrawHeading(p, spread, choice, InputMode::Mouse);
      continue;
    }
    switch (choice) {
      case kBarEscMain:
        devices::cursor_off(p);
        MainSet(p);
        return ScreenId::MainMouse;
      case kBarQuit:
        return ScreenId::End;
      case kBarPrint:
        devices::cursor_off(p);
        // Set before CheckPrint runs, so the state already holds this spread's mouse print code.
        p.state.SendBack = spread.mouse.print_code;
        if (auto next = print::CheckPrint(p, spread, InputMode::Mouse)) return *next;
        // An empty result from CheckPrint keeps the reading in this menu, so the cursor turned off
        // above must come back on, and presses made meanwhile are dropped.
        devices::cursor_on(p);
        ForgetClicks(p);
        break;
      case kBarInfo:
        ShowHelpPage(p, spread, InputMode::Mouse);
        break;
      default:
        break;
    }
  }
}

}  // namespace corvalet::spreads
