// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The printout of a reading: title, every position's heading and card block,
// footer, written as stored to the printer stream.

namespace corvalet {
struct Program;
}

namespace corvalet::catalogue {
struct Spread;
}

namespace corvalet::print {

// StarPrint, CelticPrint, ...: the printout of a reading of `spread`. False
// when the printer did not take the whole printout.
bool Print(Program& p, const catalogue::Spread& spread);

}  // namespace corvalet::print
