// SPDX-License-Identifier: GPL-2.0-or-later
// Corvalet on a web page. The page gives the settings from its address as
// environment variables, the pictures as files in the current folder, an
// SBSIM beside them when it plays music, and takes the frames, the command
// lines and the printouts.

#include <exception>
#include <string>

#include "app/environment.h"
#include "app/run.h"
#include "platform/process.h"
#include "platform/web/page_commands.h"
#include "platform/web/page_printer.h"
#include "platform/web/web_backend.h"

namespace {

constexpr int kIdlePollWait_ms = 1000;

}  // namespace

int main() {
  using namespace corvalet;
  const app::Environment env = app::read_environment(&platform::environment_variable);
  if (!env.error.empty()) {
    platform::web::report_program_end(2, env.error);
    return 2;
  }
  platform::PcSettings settings = env.pc;
  // Any page event ends a wait at once; the bound only sets how often an idle
  // page wakes for nothing, and a browser tab should hardly wake at all.
  settings.poll_wait_ms = kIdlePollWait_ms;
  int code = 1;
  std::string message;
  try {
    platform::Pc pc(platform::web::make_web_backend(), settings,
                    platform::web::make_page_commands());
    pc.attach_printer(platform::web::make_page_printer());
    code = app::run_program(pc);
  } catch (const std::exception& e) {
    message = e.what();
  }
  platform::web::report_program_end(code, message);
  return code;
}
