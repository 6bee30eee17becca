// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Whole-file writes for the picture tools; they read through the program's
// own whole-file reader.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace corvalet::picture {

// Larger than any picture the program shows, so that the tools can look at a
// picture the program would refuse.
inline constexpr std::size_t kToolMaxInputBytes = std::size_t{16} << 20;

// Writes `bytes` as the whole of `path`. A file (new, or one that is there,
// or the file a link leads to) is written beside it under another name and
// renamed into place only when every byte is on disk, so a failed write
// leaves what was there as it was. A device or a pipe is written as it
// stands and never removed; a folder is refused. On failure says why in
// `error`.
bool write_file_bytes(const std::string& path, std::span<const std::uint8_t> bytes,
                      std::string& error);

}  // namespace corvalet::picture
