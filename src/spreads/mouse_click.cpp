// SPDX-License-Identifier: GPL-2.0-or-later
#include "spreads/mouse_click.h"

#include "core/program.h"
#include "devices/input.h"

namespace corvalet::spreads {

bool click_started(Program& p) {
  const std::uint32_t presses = devices::left_presses(p);
  // Presses are compared, not subtracted: with 4 handled and 6 counted, this returns true once and
  // stores 6, so both presses make one click.
  if (presses == p.state.presses_handled) return false;
  p.state.presses_handled = presses;
  return true;
}

void forget_clicks(Program& p) {
  p.state.presses_handled = devices::left_presses(p);
}

}  // namespace corvalet::spreads
