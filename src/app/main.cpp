// SPDX-License-Identifier: GPL-2.0-or-later
// Corvalet: the program entry. It takes no arguments; the environment chooses
// the video (window or headless), the mouse, the clock and the printer.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>

#include "app/environment.h"
#include "app/run.h"
#include "platform/headless/headless_backend.h"
#include "platform/printers/channel.h"
#include "platform/sdl/sdl_backend.h"

namespace {

const char* get_env(const char* name) {
  return std::getenv(name);
}

std::unique_ptr<corvalet::platform::Backend> make_backend(const corvalet::app::Environment& env) {
  using namespace corvalet;
  if (env.video == app::Video::Window) return platform::make_sdl_backend();
  std::string source;
  if (env.script_path) {
    // A folder opens like a file and reads as nothing; a device such as
    // /dev/zero never ends. Both are refused rather than run.
    constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;
    const std::string& path = *env.script_path;
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    if (!in || std::filesystem::is_directory(path, ec))
      throw std::runtime_error("cannot read the input script " + path);
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
      source.append(chunk, static_cast<std::size_t>(in.gcount()));
      if (source.size() > kMaxScriptBytes)
        throw std::runtime_error("the input script " + path + " is longer than 64 MiB");
    }
    if (in.bad()) throw std::runtime_error("cannot read the input script " + path);
  }
  auto parsed = platform::headless::parse_script(source);
  if (!parsed.error.empty()) throw std::runtime_error(parsed.error);
  return platform::headless::make_headless_backend(std::move(parsed.commands));
}

}  // namespace

int main() {
  using namespace corvalet;
  const app::Environment env = app::read_environment(&get_env);
  if (!env.error.empty()) {
    std::fprintf(stderr, "corvalet: %s\n", env.error.c_str());
    return 2;
  }
  std::unique_ptr<platform::Backend> backend;
  try {
    backend = make_backend(env);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "corvalet: %s\n", e.what());
    if (env.video == app::Video::Window) {
      std::fprintf(stderr, "corvalet: to run without a display, set CORVALET_VIDEO=headless\n");
    }
    return 1;
  }
  platform::Pc pc(std::move(backend), env.pc);
  pc.attach_printer(platform::open_printer_channel(env.printer));
  return app::run_program(pc);
}
