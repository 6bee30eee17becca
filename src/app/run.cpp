// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/run.h"

#include "app/screen_loop.h"
#include "app/startup.h"
#include "core/program.h"
#include "platform/process.h"
#include "platform/program_exit.h"
#include "screen/regions.h"

namespace corvalet::app {

// Runs the program on one machine and turns its end into an exit code. This overload makes the
// state and hands it to the other, which does the work.
int run_program(platform::Pc& pc) {
  Program program{pc};
  return run_program(program);
}

int run_program(Program& program) {
  program.pc.name_screens_by(screen::bar_title_cell());
  try {
    run_screens(program, start_up(program));
    return 0;
  } catch (const platform::ProgramExit& e) {
    // Text mode comes back before the message is printed; on a normal end run_screens has already
    // restored it.
    program.g().restore_text_mode();
    if (!e.message.empty()) platform::print_error_line(e.message);
    return e.code;
  }
}

}  // namespace corvalet::app
