// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Readers for console-data's gzipped tables, shared by the build-time
// generators. Any unreadable input ends the build with a message.

#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace console_tables {

[[noreturn]] inline void fail(const char* tool, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", tool, message.c_str());
  std::exit(1);
}

inline std::vector<unsigned char> read_gzip(const char* tool, const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) fail(tool, "cannot open " + path + " (install the console-data package)");
  std::vector<unsigned char> out;
  unsigned char buf[4096];
  int n = 0;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + n);
  const bool broken = n < 0;
  gzclose(f);
  if (broken) fail(tool, path + " is not a readable gzip file");
  return out;
}

// Unicode table of a code page: position -> every code point it stands for,
// the character itself first, then those it stands in for.
inline std::array<std::vector<unsigned>, 256> read_sfm(const char* tool, const std::string& path) {
  const auto bytes = read_gzip(tool, path);
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::array<std::vector<unsigned>, 256> table;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string position;
    fields >> position;
    unsigned long pos = 0;
    try {
      pos = std::stoul(position, nullptr, 16);
    } catch (const std::exception&) {
      fail(tool, path + " has a line that names no position: " + line);
    }
    if (pos > 255) continue;
    for (std::string u; fields >> u;) {
      if (u.rfind("U+", 0) == 0) table[pos].push_back(std::stoul(u.substr(2), nullptr, 16));
    }
  }
  return table;
}

}  // namespace console_tables
