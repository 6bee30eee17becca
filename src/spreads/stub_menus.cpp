/*
 * Gives both mouse menus the same body: a loop that polls the keyboard, drops every key but Q, and
 * then returns ScreenId::End.
 */
#include "app/program.h"
#include "devices/input.h"
#include "spreads/mouse_menus.h"

namespace corvalet {
namespace {
ScreenId wait_for_q(Program& p) {
  for (;;) {
    if (p.pc.kbhit() && devices::Get_One_Char(p) == 'Q') return ScreenId::End;
  }
}
}  // namespace
namespace spreads {
ScreenId MMainOpts(Program& p) { return wait_for_q(p); }
ScreenId MPositionOpts(Program& p) { return wait_for_q(p); }
}  // namespace spreads
}  // namespace corvalet
