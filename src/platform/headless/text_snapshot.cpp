// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/headless/text_snapshot.h"

#include <fstream>

namespace corvalet::platform::headless {

// Writes everything before checking once: a failed open or write leaves the stream failed, and the
// flush brings out errors still waiting in the buffer.
bool write_text_snapshot(const std::string& path, const ScreenText& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text.name << '\n';
  for (const std::string& line : text.lines) file << line << '\n';
  file.flush();
  return static_cast<bool>(file);
}

}  // namespace corvalet::platform::headless
