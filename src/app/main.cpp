// SPDX-License-Identifier: GPL-2.0-or-later
// Corvalet: the program entry. It takes no arguments; the environment chooses
// the video (window or headless), the mouse, the clock and the printer.

#include <exception>
#include <memory>
#include <string>

#include "app/environment.h"
#include "app/run.h"
#include "platform/closed_pipes.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/script_file.h"
#include "platform/journal/sqlite_journal.h"
#include "platform/printers/channel.h"
#include "platform/printers/journal_printers.h"
#include "platform/process.h"
#include "platform/sdl/sdl_backend.h"

namespace {

std::unique_ptr<corvalet::platform::Backend> make_backend(const corvalet::app::Environment& env) {
  using namespace corvalet;
  if (env.video == app::Video::Window) return platform::make_sdl_backend(env.window_scale);
  return platform::headless::make_headless_backend(
      platform::headless::load_script(env.script_path));
}

// The printer channel the setting names, with the journal where one is asked
// for: in the printer's place or beside it.
std::unique_ptr<corvalet::platform::Printer> make_printer(const corvalet::app::Environment& env) {
  using namespace corvalet;
  platform::ChannelSettings settings;
  settings.deadlines = env.print_deadlines;
  settings.start_dir = env.start_dir;
  if (!env.journal_path.empty()) {
    settings.journal = platform::journal::make_sqlite_journal(
        {.path = env.journal_path, .frozen_s = env.pc.frozen_time});
  }
  const bool journal_alone = platform::parse_printer_setting(env.printer, env.start_dir).kind ==
                             platform::PrinterSetting::Kind::Journal;
  std::unique_ptr<platform::Printer> printer =
      platform::open_printer_channel(env.printer, settings);
  if (env.keep_in_journal && !journal_alone) {
    printer = platform::keep_beside(std::move(printer), settings.journal);
  }
  return printer;
}

void say(const std::string& message) {
  corvalet::platform::print_error_line("corvalet: " + message);
}

}  // namespace

// The program's entry: the machine the environment asks for, then one run.
int main() {
  using namespace corvalet;
  // A diagnostic on a stderr nobody reads any more must not end the run.
  platform::keep_running_on_closed_pipes();
  const app::Environment env = app::read_environment(&platform::environment_variable);
  if (!env.error.empty()) {
    say(env.error);
    return 2;
  }
  std::unique_ptr<platform::Backend> backend;
  try {
    backend = make_backend(env);
  } catch (const std::exception& e) {
    say(e.what());
    if (env.video == app::Video::Window) {
      say("to run without a display, set CORVALET_VIDEO=headless");
    }
    return 1;
  }
  platform::Pc pc(std::move(backend), env.pc);
  pc.attach_printer(make_printer(env));
  return app::run_program(pc);
}
