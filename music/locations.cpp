// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/locations.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace music {
namespace {

bool readable_file(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored) && ::access(path.c_str(), R_OK) == 0;
}

// A path from a setting, made absolute, since the player works from the root
// folder. A relative one is taken from the folder the user started the card
// program in, which the launchers put in $CORVALET_START_DIR (the card
// program runs in its picture folder), else from the current folder.
std::filesystem::path absolute_from_start_dir(const std::filesystem::path& given,
                                              std::error_code& error) {
  const char* start_dir = std::getenv("CORVALET_START_DIR");
  if (given.is_relative() && start_dir && *start_dir)
    return std::filesystem::absolute(std::filesystem::path(start_dir) / given, error);
  return std::filesystem::absolute(given, error);
}

}  // namespace

std::filesystem::path executable_dir() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(".") : self.parent_path();
}

std::filesystem::path installed_tunes_dir(const std::filesystem::path& exe_dir) {
  // An absolute path (install folders given as absolute) replaces exe_dir.
  return (exe_dir / CORVALET_TUNES_FROM_PROGRAMS).lexically_normal();
}

std::string tune_file_name(int tune) {
  char name[16];
  std::snprintf(name, sizeof name, "tune%02d.mid", tune);
  return name;
}

std::optional<std::filesystem::path> find_tune(int tune, const std::filesystem::path& tunes_dir,
                                               const char* tunes_env, std::string& error) {
  const std::string name = tune_file_name(tune);
  const auto installed = tunes_dir / name;
  if (readable_file(installed)) return installed;
  if (tunes_env && *tunes_env) {
    std::error_code ignored;
    const auto listed = absolute_from_start_dir(std::filesystem::path(tunes_env) / name, ignored);
    if (readable_file(listed)) return listed;
  }
  error = "tune " + std::to_string(tune) + " not found: no " + installed.string() +
          (tunes_env && *tunes_env ? std::string(" and none in $CORVALET_TUNES")
                                   : std::string(" and $CORVALET_TUNES is not set"));
  return std::nullopt;
}

std::optional<std::filesystem::path> find_soundfont(const char* soundfont_env, std::string& error) {
  if (soundfont_env && *soundfont_env) {
    std::error_code ignored;
    const auto chosen = absolute_from_start_dir(soundfont_env, ignored);
    if (readable_file(chosen)) return chosen;
    error = "soundfont " + std::string(soundfont_env) + " from $CORVALET_SOUNDFONT cannot be read";
    return std::nullopt;
  }
  for (const char* candidate : kDefaultSoundfonts) {
    if (readable_file(candidate)) return std::filesystem::path(candidate);
  }
  error = std::string("no soundfont: install timgm6mb-soundfont or set $CORVALET_SOUNDFONT");
  return std::nullopt;
}

std::optional<std::filesystem::path> audio_file(const char* audio_file_env, std::string& error) {
  if (!audio_file_env || !*audio_file_env) return std::nullopt;
  std::error_code failed;
  auto absolute = absolute_from_start_dir(audio_file_env, failed);
  if (failed) {
    error = "cannot tell where $CORVALET_AUDIO_FILE " + std::string(audio_file_env) +
            " lies: " + failed.message();
    return std::nullopt;
  }
  return absolute;
}

}  // namespace music
