// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One run of the program on a given machine, from start-up to its exit code.

#include <memory>

#include "platform/backend.h"
#include "platform/pc.h"

namespace corvalet::app {

// Runs start-up and the screens; returns the exit code (ProgramExit included).
int run_program(platform::Pc& pc);

}  // namespace corvalet::app

namespace corvalet {
struct Program;
}

namespace corvalet::app {
// The same on a program whose state the caller keeps (tests look at it after the run).
int run_program(Program& program);

}  // namespace corvalet::app
