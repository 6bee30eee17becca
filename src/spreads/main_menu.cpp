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

NextScreen MainOpts(Program& p) {
  devices::cursor_off(p);
  screen::draw_title_line(p);
  for (;;) {
    if (!p.pc.kbhit()) continue;
    const std::int16_t key = devices::Get_One_Char(p);
    if (const catalogue::Spread* spread = catalogue::spread_by_key(key))
      return start_spread(p, *spread, InputMode::Keyboard);
    if (key == catalogue::kManualEntry.key) {
      devices::switch_tune(p, catalogue::kManualEntry.tune);
      return ScreenId::ManualLookup;
    }
    switch (key) {
      case 'Q':
        return ScreenId::End;
      case 'W':
        return MouseCheck(p);
      case 'Z':
        show_info_page(p, InputMode::Keyboard);
        break;
      default:  // Esc and every key the table has not: nothing
        break;
    }
  }
}

}  // namespace corvalet::spreads
