// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The one loop that runs the screens.

#include "core/screen_id.h"

namespace corvalet::app {

// Runs screens from `first` until one returns End, then restores the text mode.
void run_screens(Program& program, ScreenId first);

}  // namespace corvalet::app
