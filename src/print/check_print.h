// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The print request behind P and the "P. Print" cell.

#include <optional>

#include "core/screen_id.h"

namespace corvalet {
struct Program;
}

namespace corvalet::catalogue {
struct Spread;
}

namespace corvalet::print {

// Status check, then the printout of the reading or the printer error screen.
// After the error screen it gives the position menu to go back into: the
// reading's own, in the mode the request came from. After a printout
// nothing, and the menu goes on.
std::optional<NextScreen> CheckPrint(Program& p, const catalogue::Spread& spread, InputMode mode);

}  // namespace corvalet::print
