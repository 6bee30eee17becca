// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Whole-file reads: the picture files, and the picture tools' inputs; the
// paths the user gives in the settings.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvalet::platform {

// The whole of a regular file, or nothing when it is missing, unreadable, not
// a regular file or longer than max_bytes.
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& name,
                                                         std::size_t max_bytes);

// A path the user gave in a setting. The program runs in its picture folder,
// so a relative one is taken from `start_dir`, the folder the user started it
// in (CORVALET_START_DIR, which the launchers set), when that is known: not
// empty. Otherwise the path is left as it is, to be taken from the current
// folder.
std::string path_from_start_dir(const std::string& path, const std::string& start_dir);

}  // namespace corvalet::platform
