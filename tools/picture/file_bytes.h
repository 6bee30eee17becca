// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Whole-file writes for the picture tools; they read through the program's
// own whole-file reader.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace corvalet::picture {

// Larger than any picture the program shows, so that the tools can look at a
// picture the program would refuse.
inline constexpr std::size_t kToolMaxInputBytes = std::size_t{16} << 20;

bool write_file_bytes(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace corvalet::picture
