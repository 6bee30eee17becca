// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Whole-file reads: the picture files, and the picture tools' inputs.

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

}  // namespace corvalet::platform
