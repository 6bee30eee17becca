#include "spreads/mouse_click.h"

#include "app/program.h"
#include "devices/input.h"

namespace corvalet::spreads {

bool ClickStarted(Program& p) {
  const bool down = devices::leftb_pressed(p) != 0;
  if (!down) {
    p.state.button_seen_down = false;
    return false;
  }
  if (p.state.button_seen_down) return false;
  p.state.button_seen_down = true;
  return true;
}

}  // namespace corvalet::spreads
