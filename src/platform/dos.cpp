// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dos.h"

#include <sys/stat.h>

namespace corvalet::platform {

std::optional<std::string> searchpath(std::string_view name, const char* path_env) {
  if (name.empty()) return std::nullopt;
  struct stat st {};
  const std::string here(name);
  if (::stat(here.c_str(), &st) == 0) return here;
  if (!path_env) return std::nullopt;
  std::string_view path(path_env);
  while (!path.empty()) {
    const std::size_t colon = path.find(':');
    const std::string_view dir = path.substr(0, colon);
    path = colon == std::string_view::npos ? std::string_view{} : path.substr(colon + 1);
    if (dir.empty()) continue;
    std::string candidate(dir);
    if (candidate.back() != '/') candidate += '/';
    candidate += name;
    if (::stat(candidate.c_str(), &st) == 0) return candidate;
  }
  return std::nullopt;
}

}  // namespace corvalet::platform
