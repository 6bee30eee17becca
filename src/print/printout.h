// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The printout of a reading: title, every position's heading and card block,
// footer, written as stored to the printer stream.

namespace corvalet {
struct Program;
}

namespace corvalet::print {

// The printout that SendBack names (either mode's code); another value
// prints nothing. False when the printer did not take the whole printout.
bool Print(Program& p);

}  // namespace corvalet::print
