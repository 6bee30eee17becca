#pragma once
// Runs the whole program in-process on the headless backend: a script in,
// the exit code, the final screen, the program-wide variables and the music
// command lines out.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/run.h"
#include "core/program.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/pc.h"
#include "platform/printer.h"

namespace corvalet::testing {

struct RunOptions {
  bool mouse = false;
  std::optional<std::int64_t> clock = 1000000;
  bool music = true;  // a recording MUSIC program and an SBSIM on PATH
  // Pictures are read from here; the committed pictures by default.
  std::filesystem::path pictures = std::filesystem::path(CORVALET_SOURCE_DIR) / "data/pictures";
  std::unique_ptr<platform::Printer> printer;
};

struct RunResult {
  int exit_code = -1;
  State state{};
  std::vector<std::uint8_t> screen;  // 640*480 colour indices at the end
  std::vector<std::string> music;    // command lines, in order
  int pixel(int x, int y) const { return screen[static_cast<std::size_t>(y) * 640 + x]; }
};

// A temporary folder that goes away with the object.
class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvalet-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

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

inline RunResult run_script(const std::string& script, RunOptions options = {}) {
  TempDir tmp;
  const auto log = tmp.path() / "music.log";
  const std::string path_env = prepare_music_path(tmp.path(), options.music);
  const auto old_cwd = std::filesystem::current_path();
  std::filesystem::current_path(options.pictures);

  auto parsed = platform::headless::parse_script(script);
  RunResult result;
  if (!parsed.error.empty()) {
    std::filesystem::current_path(old_cwd);
    return result;
  }
  platform::PcSettings settings;
  settings.mouse_driver = options.mouse;
  settings.frozen_time = options.clock;
  settings.path = path_env;
  platform::Pc pc(platform::headless::make_headless_backend(std::move(parsed.script)), settings);
  if (options.printer) pc.attach_printer(std::move(options.printer));
  Program program{pc};
  result.exit_code = app::run_program(program);
  result.state = program.state;
  result.screen.assign(pc.gfx().pixels().begin(), pc.gfx().pixels().end());
  std::filesystem::current_path(old_cwd);
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) result.music.push_back(line);
  return result;
}

}  // namespace corvalet::testing
