// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/printer_error.h"

#include "catalogue/spreads.h"
#include "core/program.h"
#include "devices/input.h"

namespace corvalet::print {

NextScreen Error(Program& p, const catalogue::Spread& spread, InputMode mode) {
  auto& g = p.g();
  g.setcolor(15);
  g.outtextxy(5, 400, "Error occurred with printer");
  g.outtextxy(5, 420, "Press any key to continue...");
  devices::WaitAnyKey(p);
  // The menu screens keep a black fill in force, solid or empty, so the bar
  // clears to black without choosing a style of its own.
  g.bar(5, 400, 227, 428);
  return catalogue::position_menu(spread, mode);
}

}  // namespace corvalet::print
