// SPDX-License-Identifier: GPL-2.0-or-later
#include "devices/input.h"

#include "core/program.h"

namespace corvalet::devices {

// Reads keys and mouse state through p.pc; Get_One_Char also leaves the folded key in CurKey.
std::int16_t fold_key(std::uint8_t character, std::uint8_t scan) {
  // A character of 0 marks an extended key: scan 72 becomes 184, and the modulo keeps scan 0 at 0.
  int code = character != 0 ? character : (256 - scan) % 256;
  if (code >= 'a' && code <= 'z') code -= 32;
  return static_cast<std::int16_t>(code);
}

std::int16_t Get_One_Char(Program& p) {
  const auto k = p.pc.bios_read_key();
  p.state.CurKey = fold_key(k.character, k.scan);
  return p.state.CurKey;
}

void WaitAnyKey(Program& p) {
  // An extended key comes as 0 and then its scan code, hence the second read.
  if (p.pc.getch() == 0) p.pc.getch();
}

bool mouse_test(Program& p) {
  return p.pc.mouse_reset() == 0xFFFF;
}
void cursor_on(Program& p) {
  p.pc.mouse_show();
}
void cursor_off(Program& p) {
  p.pc.mouse_hide();
}
std::uint32_t left_presses(Program& p) {
  return p.pc.mouse_status().presses;
}
void mouse_position(Program& p, std::int16_t* x, std::int16_t* y) {
  const auto s = p.pc.mouse_status();
  *x = s.x;
  *y = s.y;
}

}  // namespace corvalet::devices
