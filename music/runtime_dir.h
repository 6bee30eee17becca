// SPDX-License-Identifier: GPL-2.0-or-later
// The private folder that holds the record of the running player, so that
// only this user's MUSIC commands can find or replace it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace music {

// $XDG_RUNTIME_DIR when it is a real folder of ours, else /tmp/corvalet-music-<uid>,
// created 0700 and refused if it is a symlink, someone else's, or open to others.
std::optional<std::filesystem::path> private_runtime_dir(std::string& error);

// True when path is a folder (not a symlink) owned by uid that nobody else may write.
bool is_private_dir(const std::filesystem::path& path, uid_t uid);

}  // namespace music
