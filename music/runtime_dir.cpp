// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/runtime_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace music {

bool is_private_dir(const std::filesystem::path& path, uid_t uid) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == uid && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<std::filesystem::path> private_runtime_dir(std::string& error) {
  const uid_t uid = ::getuid();
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && xdg[0] == '/') {
    if (is_private_dir(xdg, uid)) return std::filesystem::path(xdg);
  }

  const std::filesystem::path dir = "/tmp/corvalet-music-" + std::to_string(uid);
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    error = "cannot create " + dir.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != uid ||
      (info.st_mode & 077) != 0) {
    error = dir.string() + " is not a private folder of this user; refusing to use it";
    return std::nullopt;
  }
  return dir;
}

}  // namespace music
