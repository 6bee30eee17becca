// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The one loop that runs the screens.

#include "core/screen_id.h"

namespace corvalet::app {

// Runs screens from `first` until one returns End, then restores the text
// mode. A position menu gets the reading's spread from the screen before it.
void run_screens(Program& program, NextScreen first);

}  // namespace corvalet::app
