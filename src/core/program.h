// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What every screen works with: the machine and the program-wide variables.

#include "core/state.h"
#include "platform/pc.h"

namespace corvalet {

struct Program {
  platform::Pc& pc;
  State state{};
  platform::Surface& g() { return pc.gfx(); }
};

}  // namespace corvalet
