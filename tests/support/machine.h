// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A program on a headless machine: the Pc on the script backend (or on a
// backend the caller puts between them), its settings, the pictures folder as
// the working folder while it lives, a frozen clock and, when asked, a
// recording MUSIC program on the search path. The tests and the benchmarks
// share it; it needs no test framework.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/run.h"
#include "core/program.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/pc.h"
#include "platform/printer.h"
#include "support/temp_dir.h"

namespace corvalet::testing {

inline std::filesystem::path committed_pictures() {
  return std::filesystem::path(CORVALET_SOURCE_DIR) / "data/pictures";
}

// A script that does not parse; the message names its first bad line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline platform::headless::Script parse_or_throw(std::string_view script) {
  auto parsed = platform::headless::parse_script(std::string(script));
  if (!parsed.error.empty()) throw ScriptError("the script does not parse: " + parsed.error);
  return std::move(parsed.script);
}

// The headless backend that plays `script`.
inline std::unique_ptr<platform::Backend> script_backend(std::string_view script) {
  return platform::headless::make_headless_backend(parse_or_throw(script));
}

// Puts the search path in place for a run: with `music`, a driver file and a
// MUSIC program in `dir` that records each command line in dir/music.log.
// Gives the PATH the run sees.
inline std::string prepare_music_path(const std::filesystem::path& dir, bool music) {
  std::string path_env = "/usr/bin:/bin";
  if (music) {
    std::ofstream(dir / "SBSIM") << "driver\n";
    const auto program = dir / "MUSIC";
    std::ofstream(program) << "#!/bin/sh\necho \"MUSIC $*\" >> '" << (dir / "music.log").string()
                           << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    path_env = dir.string() + ":" + path_env;
  }
  ::setenv("PATH", path_env.c_str(), 1);
  ::unsetenv("COMSPEC");
  return path_env;
}

struct MachineSetup {
  bool mouse = false;                                     // a mouse driver answers
  std::optional<std::int64_t> clock_s = 1000000;          // frozen; nothing: the real clock
  bool music = true;                                      // SBSIM and a recording MUSIC on PATH
  bool sound_card = true;                                 // false: as with CORVALET_MUSIC=0
  std::optional<std::string> comspec;                     // the command interpreter, when not sh
  std::filesystem::path pictures = committed_pictures();  // the working folder
  std::unique_ptr<platform::Printer> printer;             // none attached when empty
};

// Stays in a folder while it lives.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path old_;
};

class Machine {
 public:
  // Throws ScriptError when the script does not parse.
  explicit Machine(MachineSetup setup = {}, std::string_view script = "")
      : Machine(std::move(setup), script_backend(script)) {}
  Machine(MachineSetup setup, std::unique_ptr<platform::Backend> backend)
      : folder_(setup.pictures), pc_(std::move(backend), settings(setup, tmp_.path())) {
    if (setup.printer) pc_.attach_printer(std::move(setup.printer));
  }

  platform::Pc& pc() { return pc_; }
  Program& program() { return program_; }
  State& state() { return program_.state; }
  platform::Surface& gfx() { return pc_.gfx(); }

  // Start-up and the screens, to the exit code; 3 when the script ran out.
  int run() { return app::run_program(program_); }

  std::vector<std::uint8_t> screen() const {
    return {pc_.gfx().pixels().begin(), pc_.gfx().pixels().end()};
  }
  // The music command lines run so far, in order.
  std::vector<std::string> music() const {
    std::vector<std::string> lines;
    std::ifstream in(tmp_.path() / "music.log");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  static platform::PcSettings settings(const MachineSetup& setup,
                                       const std::filesystem::path& dir) {
    platform::PcSettings s;
    s.mouse_driver = setup.mouse;
    s.frozen_time = setup.clock_s;
    s.path = prepare_music_path(dir, setup.music);
    s.comspec = setup.comspec;
    s.sound_card = setup.sound_card;
    return s;
  }

  TempDir tmp_;
  InFolder folder_;
  platform::Pc pc_;
  Program program_{pc_};
};

}  // namespace corvalet::testing
