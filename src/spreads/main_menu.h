// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// MainOpts: the keyboard main menu.

#include "core/screen_id.h"

namespace corvalet::spreads {

// Q, W and Z are its own keys (catalogue::kMainMenuKeys); the rest come from
// the spread table and the lookup's entry.
NextScreen MainOpts(Program& p);

}  // namespace corvalet::spreads
