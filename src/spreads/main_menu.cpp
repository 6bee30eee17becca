// SPDX-License-Identifier: GPL-2.0-or-later
#include "spreads/main_menu.h"

#include "catalogue/spreads.h"
#include "core/program.h"
#include "devices/input.h"
#include "devices/music.h"
#include "screen/pictures.h"
#include "screen/regions.h"
#include "spreads/help.h"
#include "spreads/navigation.h"

namespace corvalet::spreads {

ScreenId MainOpts(Program& p) {
  devices::cursor_off(p);
  screen::DrawTitleLine(p);
  for (;;) {
    if (!p.pc.kbhit()) continue;
    const std::int16_t key = devices::Get_One_Char(p);
    if (key >= 'A' && key <= 'K')
      return SpreadStart(p, *catalogue::spread_by_key(key), Mode::Keyboard);
    switch (key) {
      case 'L':
        devices::SwitchTune(p, catalogue::kManualTune);
        return ScreenId::ManualLookup;
      case 'Q':
        return ScreenId::End;
      case 'W':
        return MouseCheck(p);
      case 'Z':
        ShowInfoPage(p, Mode::Keyboard);
        break;
      default:
        break;
    }
  }
}

}  // namespace corvalet::spreads
