// SPDX-License-Identifier: GPL-2.0-or-later
// The private folder that holds the record of the running player, so that
// only this user's MUSIC commands can find or replace it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace music {

inline constexpr std::string_view kCacheFolderName = "corvalet-music";

// $XDG_RUNTIME_DIR when it is a real folder of ours; else corvalet-music in
// the user's cache folder ($XDG_CACHE_HOME, else ~/.cache), which no other
// user can name first as they could a name in the shared temporary folder.
// Both are created 0700 when missing and refused if they are a symlink,
// someone else's, or open to others.
std::optional<std::filesystem::path> private_runtime_dir(std::string& error);

// True when path is a folder (not a symlink) owned by uid that nobody else may write.
bool is_private_dir(const std::filesystem::path& path, uid_t uid);

}  // namespace music
