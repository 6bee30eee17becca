// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The print request behind P and the "P. Print" cell.

#include <optional>

#include "core/screen_id.h"

namespace corvalet {
struct Program;
}

namespace corvalet::print {

// Status check, then the printout or the printer error screen. After the
// error screen it names the position menu to go back into (by SendBack);
// after a printout nothing, and the menu goes on.
std::optional<ScreenId> CheckPrint(Program& p);

}  // namespace corvalet::print
