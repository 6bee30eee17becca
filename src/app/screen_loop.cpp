// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/screen_loop.h"

#include "catalogue/spreads.h"
#include "core/program.h"
#include "manual/lookup.h"
#include "spreads/main_menu.h"
#include "spreads/mouse_menus.h"
#include "spreads/position_menu.h"

namespace corvalet::app {

// Runs one screen at a time and lets its return value choose the next. Each screen has returned
// before another is called, so the stack does not grow with the transitions.
void run_screens(Program& program, NextScreen first) {
  NextScreen next = first;
  while (next.screen != ScreenId::End) {
    switch (next.screen) {
      case ScreenId::MainKeyboard:
        next = spreads::MainOpts(program);
        break;
      case ScreenId::MainMouse:
        next = spreads::MMainOpts(program);
        break;
      case ScreenId::PositionKeyboard:
        // `next` still holds the previous screen's answer while the arguments are read; spread_at
        // checks that its row is in the table.
        next = spreads::PositionOpts(program, catalogue::spread_at(next.spread));
        break;
      case ScreenId::PositionMouse:
        next = spreads::MPositionOpts(program, catalogue::spread_at(next.spread));
        break;
      case ScreenId::ManualLookup:
        next = manual::ManualSet(program);
        break;
      case ScreenId::ManualPrompt:
        next = manual::ManualRead(program);
        break;
      case ScreenId::End:
        break;
    }
  }
  // A ProgramExit thrown by a screen skips this line; run_program restores the text mode in that
  // case.
  program.g().restore_text_mode();
}

}  // namespace corvalet::app
