// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/runtime_dir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace music {
namespace {

std::optional<std::filesystem::path> home_dir() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir || found->pw_dir[0] != '/') {
    return std::nullopt;
  }
  return std::filesystem::path(found->pw_dir);
}

// A relative $XDG_CACHE_HOME is invalid and ignored, as the base directory
// rules say.
std::optional<std::filesystem::path> cache_dir() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && cache[0] == '/') return cache;
  const auto home = home_dir();
  if (!home) return std::nullopt;
  return *home / ".cache";
}

constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;

// A folder (not a symlink) owned by uid, with none of refused_bits in its mode.
bool is_dir_of(const std::filesystem::path& path, uid_t uid, mode_t refused_bits) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == uid && (info.st_mode & refused_bits) == 0;
}

// Creates the folder 0700 when it is missing; then it must be private.
bool make_private_dir(const std::filesystem::path& dir, uid_t uid, mode_t refused_bits,
                      std::string& error) {
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    error = "cannot create " + dir.string() + ": " + std::strerror(errno);
    return false;
  }
  if (!is_dir_of(dir, uid, refused_bits)) {
    error = dir.string() + " is not a private folder of this user; refusing to use it";
    return false;
  }
  return true;
}

}  // namespace

bool is_private_dir(const std::filesystem::path& path, uid_t uid) {
  return is_dir_of(path, uid, kWritableByOthers);
}

std::optional<std::filesystem::path> private_runtime_dir(std::string& error) {
  const uid_t uid = ::getuid();
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && xdg[0] == '/') {
    if (is_private_dir(xdg, uid)) return std::filesystem::path(xdg);
  }
  const auto cache = cache_dir();
  if (!cache) {
    error = "no folder for the music's record: XDG_RUNTIME_DIR, XDG_CACHE_HOME and HOME are unset";
    return std::nullopt;
  }
  // The cache folder may be readable by others, as a home often is; only
  // writing to it would let them take our folder's name.
  const std::filesystem::path dir = *cache / kCacheFolderName;
  if (!make_private_dir(*cache, uid, kWritableByOthers, error) ||
      !make_private_dir(dir, uid, 077, error)) {
    return std::nullopt;
  }
  return dir;
}

}  // namespace music
