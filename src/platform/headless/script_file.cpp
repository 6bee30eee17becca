// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/headless/script_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace corvalet::platform::headless {
namespace {

// Reads a whole script file in chunks, parses it and turns a failure of either stage into an
// exception with a message for the user. errno is cleared before the open and before the reads, so
// that an older error is not reported; if it is still 0, the message says so.
std::string unreadable_script(const std::string& path, int error) {
  return "cannot read the input script " + path + ": " +
         (error != 0 ? std::strerror(error) : "unknown error");
}

std::string read_script(const std::string& path) {
  std::string source;
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(unreadable_script(path, errno));
  // A folder opens like a file and reads as nothing.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    throw std::runtime_error(unreadable_script(path, EISDIR));
  // A file's text is held once, at its size; a pipe's grows as it comes.
  if (const auto size = std::filesystem::file_size(path, ec); !ec)
    source.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, kMaxScriptBytes + 1)));
  char chunk[1 << 16];
  errno = 0;
  // The last read usually comes up short and fails, but its bytes still count: 70000 bytes arrive
  // as 65536 and then 4464.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    source.append(chunk, static_cast<std::size_t>(in.gcount()));
    // Checked after each chunk, so an endless input is dropped at most one chunk past the limit.
    if (source.size() > kMaxScriptBytes)
      throw std::runtime_error("the input script " + path + " is longer than 64 MiB");
  }
  if (in.bad()) throw std::runtime_error(unreadable_script(path, errno));
  return source;
}

}  // namespace

Script load_script(const std::optional<std::string>& path) {
  auto parsed = parse_script(path ? read_script(*path) : std::string());
  if (!parsed.error.empty()) throw std::runtime_error(parsed.error);
  return std::move(parsed.script);
}

}  // namespace corvalet::platform::headless
