// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The printout of a reading: title, every position's heading and card block,
// footer, written as stored to the printer stream.

#include <string>

#include "core/screen_id.h"

namespace corvalet {
struct Program;
struct State;
}  // namespace corvalet

namespace corvalet::catalogue {
struct Spread;
}

namespace corvalet::print {

// StarPrint, CelticPrint, ...: the printout of a reading of `spread` from the
// cards dealt in `state`, each position printed through `CardNumber` and
// `Positive` as the program prints it, which stay at the last position's.
std::string printout_text(State& state, const catalogue::Spread& spread);

// The printout of the reading (the one above) sent to the printer as one
// job, with the reading it came from for a channel that keeps readings.
// False when the printer did not take the whole printout.
bool Print(Program& p, const catalogue::Spread& spread, InputMode mode);

}  // namespace corvalet::print
