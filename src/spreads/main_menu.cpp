// SPDX-License-Identifier: GPL-2.0-or-later
#include "spreads/main_menu.h"

#include "catalogue/spreads.h"
#include "core/program.h"
#include "devices/input.h"
#include "devices/music.h"
#include "screen/regions.h"
#include "spreads/help.h"
#include "spreads/navigation.h"

namespace corvalet::spreads {

// Polls for a key and returns only when a choice leads to another screen; otherwise it stays in
// the loop.
NextScreen MainOpts(Program& p) {
  devices::cursor_off(p);
  screen::DrawTitleLine(p);
  for (;;) {
    if (!p.pc.kbhit()) continue;
    const std::int16_t key = devices::Get_One_Char(p);
    // The spread table is asked first, so its keys win over the lookup's key and the letters
    // below.
    if (const catalogue::Spread* spread = catalogue::spread_by_key(key))
      return SpreadStart(p, *spread, InputMode::Keyboard);
    if (key == catalogue::kManualEntry.key) {
      devices::SwitchTune(p, catalogue::kManualEntry.tune);
      return ScreenId::ManualLookup;
    }
    switch (key) {
      case 'Q':
        return ScreenId::End;
      case 'W':
        // MouseCheck decides by mouseyn: 1 leads to the mouse menu, any other value back to this
        // one.
        return MouseCheck(p);
      case 'Z':
        ShowInfoPage(p, InputMode::Keyboard);
        break;
      default:  // Esc and every key the table has not: nothing
        break;
    }
  }
}

}  // namespace corvalet::spreads
