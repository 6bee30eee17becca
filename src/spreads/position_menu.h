// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// StarOpts, CelticOpts, ...: the keyboard position menu of a reading.

#include "core/screen_id.h"

namespace corvalet::catalogue {
struct Spread;
}

namespace corvalet::spreads {

NextScreen PositionOpts(Program& p, const catalogue::Spread& spread);

}  // namespace corvalet::spreads
