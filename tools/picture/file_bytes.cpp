// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/file_bytes.h"

#include <fstream>

namespace corvalet::picture {

bool write_file_bytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace corvalet::picture
