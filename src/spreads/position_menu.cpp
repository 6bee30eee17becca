// SPDX-License-Identifier: GPL-2.0-or-later
#include "spreads/position_menu.h"

#include "catalogue/spreads.h"
#include "core/program.h"
#include "deck/panel.h"
#include "devices/input.h"
#include "print/check_print.h"
#include "spreads/help.h"
#include "spreads/navigation.h"

namespace corvalet::spreads {

NextScreen PositionOpts(Program& p, const catalogue::Spread& spread) {
  for (;;) {
    if (!p.pc.kbhit()) continue;
    const std::int16_t key = devices::Get_One_Char(p);
    // 'A' gives 1 and 'C' gives 3. With ten positions, 'J' is the last card key and 'K', 11, falls
    // through to the switch.
    const int position = key - 'A' + 1;
    // The lower bound matters: '1' gives -15, which would pass the upper test alone. Cards also
    // win over the commands, so 'P', which gives 16, prints only in spreads of at most 15
    // positions.
    if (key >= 'A' && position <= spread.position_count()) {
      deck::PicIntN(p, position);
      DrawHeading(p, spread, position, InputMode::Keyboard);
      // Holds the card on screen until a key comes; Opt then brings the layout back.
      devices::WaitAnyKey(p);
      return Opt(p, spread, InputMode::Keyboard);
    }
    switch (key) {
      case 'P':
        p.state.SendBack = spread.keyboard.print_code;
        // A value means leaving for another screen; an empty one keeps this menu waiting.
        if (auto next = print::CheckPrint(p, spread, InputMode::Keyboard)) return *next;
        break;
      case 'Z':
        ShowHelpPage(p, spread, InputMode::Keyboard);
        break;
      case devices::kEsc:
        MainSet(p);
        return ScreenId::MainKeyboard;
      case 'Q':
        return ScreenId::End;
      default:
        break;
    }
  }
}

}  // namespace corvalet::spreads
