// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Runs the whole program in-process on the headless backend: a script in,
// the exit code, the final screen, the program-wide variables and the music
// command lines out. A script that does not parse throws ScriptError, which
// fails the test with the bad line.

#include <string>
#include <vector>

#include "support/machine.h"

namespace corvalet::testing {

using RunOptions = MachineSetup;

struct RunResult {
  int exit_code = -1;
  State state{};
  std::vector<std::uint8_t> screen;  // 640*480 colour indices at the end
  std::vector<std::string> music;    // command lines, in order
  int pixel(int x, int y) const { return screen[static_cast<std::size_t>(y) * 640 + x]; }
};

inline RunResult run_script(const std::string& script, RunOptions options = {}) {
  Machine machine(std::move(options), script);
  RunResult result;
  result.exit_code = machine.run();
  result.state = machine.state();
  result.screen = machine.screen();
  result.music = machine.music();
  return result;
}

}  // namespace corvalet::testing
