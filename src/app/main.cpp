// SPDX-License-Identifier: GPL-2.0-or-later
// Corvalet: the program entry. It takes no arguments; the environment chooses
// the video (window or headless), the mouse, the clock and the printer.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

#include "app/environment.h"
#include "app/run.h"
#include "platform/closed_pipes.h"
#include "platform/headless/headless_backend.h"
#include "platform/printers/channel.h"
#include "platform/sdl/sdl_backend.h"

namespace {

const char* get_env(const char* name) {
  return std::getenv(name);
}

std::string unreadable_script(const std::string& path, int error) {
  return "cannot read the input script " + path + ": " +
         (error != 0 ? std::strerror(error) : "unknown error");
}

std::unique_ptr<corvalet::platform::Backend> make_backend(const corvalet::app::Environment& env) {
  using namespace corvalet;
  if (env.video == app::Video::Window) return platform::make_sdl_backend(env.window_scale);
  std::string source;
  if (env.script_path) {
    // A folder opens like a file and reads as nothing; a device such as
    // /dev/zero never ends. Both are refused rather than run.
    constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;
    const std::string& path = *env.script_path;
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(unreadable_script(path, errno));
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
      throw std::runtime_error(unreadable_script(path, EISDIR));
    // A file's text is held once, at its size; a pipe's grows as it comes.
    if (const auto size = std::filesystem::file_size(path, ec); !ec)
      source.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, kMaxScriptBytes + 1)));
    char chunk[1 << 16];
    errno = 0;
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
      source.append(chunk, static_cast<std::size_t>(in.gcount()));
      if (source.size() > kMaxScriptBytes)
        throw std::runtime_error("the input script " + path + " is longer than 64 MiB");
    }
    if (in.bad()) throw std::runtime_error(unreadable_script(path, errno));
  }
  auto parsed = platform::headless::parse_script(std::move(source));
  if (!parsed.error.empty()) throw std::runtime_error(parsed.error);
  return platform::headless::make_headless_backend(std::move(parsed.script));
}

}  // namespace

// The program's entry: the machine the environment asks for, then one run.
int main() {
  using namespace corvalet;
  // A diagnostic on a stderr nobody reads any more must not end the run.
  platform::keep_running_on_closed_pipes();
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
  platform::ChannelSettings printer_settings;
  printer_settings.deadlines = env.print_deadlines;
  pc.attach_printer(platform::open_printer_channel(env.printer, printer_settings));
  return app::run_program(pc);
}
