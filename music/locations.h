// SPDX-License-Identifier: GPL-2.0-or-later
// Where MUSIC finds its player, the tunes and the soundfont, and where the
// file audio driver writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace music {

inline constexpr const char* kDefaultSoundfonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",  // small, bright General MIDI set
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// The folder of the running executable; the player lives beside it.
std::filesystem::path executable_dir();

// The tunes folder of the install (or build folder) that holds the programs in
// `exe_dir`: the tunes lie at a fixed place relative to them.
std::filesystem::path installed_tunes_dir(const std::filesystem::path& exe_dir);

std::string tune_file_name(int tune);  // 5 -> "tune05.mid"

// Relative paths in the settings below are taken from $CORVALET_START_DIR,
// the folder the user started the card program in, when it is set, else
// from the current folder.

// `tunes_dir` first, then $CORVALET_TUNES (tunes_env, may be null).
std::optional<std::filesystem::path> find_tune(int tune, const std::filesystem::path& tunes_dir,
                                               const char* tunes_env, std::string& error);

// $CORVALET_SOUNDFONT (soundfont_env, may be null) if set, else the Debian ones.
std::optional<std::filesystem::path> find_soundfont(const char* soundfont_env, std::string& error);

// $CORVALET_AUDIO_FILE (audio_file_env, may be null) made absolute, since the
// player works from the root folder; empty when unset, and when the current
// folder cannot be had, with `error` saying so.
std::optional<std::filesystem::path> audio_file(const char* audio_file_env, std::string& error);

}  // namespace music
