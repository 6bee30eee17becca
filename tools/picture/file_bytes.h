#pragma once
// Whole-file reads and writes for the picture tools.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvalet::picture {

std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::string& path);
bool write_file_bytes(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace corvalet::picture
