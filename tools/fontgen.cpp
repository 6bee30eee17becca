// SPDX-License-Identifier: GPL-2.0-or-later
// Build-time converter: console fonts and the Hershey Gothic font into C++ tables.
//
// The 8x8 font is code page 437 but for three positions where the 8x8 file we
// start from carries Nordic letters; those glyphs come from a second 8x8 file.
// Any missing or malformed input ends the build with a message.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console_tables.h"

namespace {

[[noreturn]] void fail(const std::string& message) {
  console_tables::fail("fontgen", message);
}

std::vector<unsigned char> read_gzip(const std::string& path) {
  return console_tables::read_gzip("fontgen", path);
}

// PSF1: magic 36 04, mode, glyph height; then 256 (or 512) glyphs of one byte per row.
std::vector<unsigned char> psf1_glyphs(const std::string& path, int height) {
  const auto data = read_gzip(path);
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) fail(path + " is not a PSF1 font");
  if (data[3] != height)
    fail(path + " does not have glyphs " + std::to_string(height) + " rows high");
  const std::size_t bytes = 256u * static_cast<std::size_t>(height);
  if (data.size() < 4 + bytes) fail(path + " is truncated");
  return {data.begin() + 4, data.begin() + 4 + static_cast<std::ptrdiff_t>(bytes)};
}

std::array<std::vector<unsigned>, 256> read_sfm(const std::string& path) {
  return console_tables::read_sfm("fontgen", path);
}

bool holds(const std::vector<unsigned>& v, unsigned code) {
  for (unsigned c : v)
    if (c == code) return true;
  return false;
}

// PSF1 fonts with a Unicode table list, after the glyphs, each glyph's code
// points as 16-bit values ended by 0xFFFF.
std::array<std::vector<unsigned>, 256> psf1_unicode(const std::string& path, int height) {
  const auto data = read_gzip(path);
  if (data.size() < 4 || !(data[2] & 0x02)) fail(path + " carries no Unicode table");
  std::array<std::vector<unsigned>, 256> table;
  std::size_t at = 4 + 256u * static_cast<std::size_t>(height);
  for (int glyph = 0; glyph < 256 && at + 1 < data.size(); ++glyph) {
    bool in_sequence = false;
    while (at + 1 < data.size()) {
      const unsigned v = data[at] | (data[at + 1] << 8);
      at += 2;
      if (v == 0xFFFF) break;
      if (v == 0xFFFE) in_sequence = true;
      if (!in_sequence) table[glyph].push_back(v);
    }
  }
  return table;
}

struct Point {
  int x;
  int y;
  bool pen_up;
};
struct Stroked {
  int left = 0;
  int right = 0;
  std::vector<Point> points;
};

std::vector<Stroked> read_hershey(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot open " + path + " (install the hershey-fonts-data package)");
  std::vector<Stroked> glyphs;
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 10) continue;
    const int count = std::atoi(line.substr(5, 3).c_str());
    std::string d = line.substr(8);
    // Long glyphs may continue on the next lines.
    while (static_cast<int>(d.size()) < 2 * count && std::getline(in, line)) d += line;
    if (static_cast<int>(d.size()) < 2 * count) fail(path + " has a truncated glyph");
    Stroked g;
    g.left = d[0] - 'R';
    g.right = d[1] - 'R';
    bool pen_up = true;
    for (int k = 1; k < count; ++k) {
      if (d[2 * k] == ' ' && d[2 * k + 1] == 'R') {
        pen_up = true;
        continue;
      }
      g.points.push_back({d[2 * k] - 'R', d[2 * k + 1] - 'R', pen_up});
      pen_up = false;
    }
    glyphs.push_back(std::move(g));
  }
  if (glyphs.size() < 95) fail(path + " holds fewer than the 95 printable characters");
  return glyphs;
}

void emit_bitmap(std::ostringstream& out, const char* name, const std::vector<unsigned char>& g,
                 int rows) {
  out << "const std::array<std::array<std::uint8_t, " << rows << ">, 256> " << name << " = {{\n";
  for (int c = 0; c < 256; ++c) {
    out << "    {";
    for (int r = 0; r < rows; ++r) out << (r ? "," : "") << int(g[c * rows + r]);
    out << "},\n";
  }
  out << "}};\n";
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream file(path);
  file << text;
  if (!file) fail("cannot write " + path);
}

// Each table's file names where its glyphs come from and under which terms,
// as the copyright file does for the package.
constexpr const char* kConsoleOrigin =
    "// Glyphs converted from the Linux console fonts cp865-8x8, cp850-8x8 and\n"
    "// default8x16 of Debian's console-data package, under the GNU General\n"
    "// Public License version 2.\n";
constexpr const char* kHersheyOrigin =
    "// The Gothic English font of the Hershey fonts, converted from\n"
    "// gothiceng.jhf of Debian's hershey-fonts-data package.\n"
    "// The Hershey Fonts were originally created by Dr. A. V. Hershey while\n"
    "// working at the U. S. National Bureau of Standards.\n"
    "// The format of the Font data in this distribution was originally created\n"
    "// by James Hurt, Cognition, Inc., 900 Technology Park Drive, Billerica,\n"
    "// MA 01821 (mit-eddie!ci-dandelion!hurt).\n";

std::string file_start(const char* origin) {
  return std::string("// Generated by tools/fontgen.cpp; do not edit.\n") + origin +
         "#include \"platform/fonts_data.h\"\n\nnamespace corvalet::platform::fonts::data {\n\n";
}
constexpr const char* kFileEnd = "\n}  // namespace corvalet::platform::fonts::data\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 9)
    fail(
        "usage: fontgen cp865-8x8.psf.gz cp850-8x8.psf.gz default8x16.psf.gz gothiceng.jhf "
        "cp437.sfm.gz cp850.sfm.gz console_glyphs.cpp gothic_glyphs.cpp");
  const auto cp437_names = read_sfm(argv[5]);
  const auto cp850_names = read_sfm(argv[6]);
  auto font8 = psf1_glyphs(argv[1], 8);
  const auto cp850 = psf1_glyphs(argv[2], 8);
  const auto font16 = psf1_glyphs(argv[3], 16);
  // cent, yen and right guillemet: code page 850 holds them at BD, BE and AF.
  const std::array<std::pair<int, int>, 3> kBorrowed = {{{0x9B, 0xBD}, {0x9D, 0xBE}, {0xAF, 0xAF}}};
  for (auto [to, from] : kBorrowed) {
    if (cp437_names[to].empty() || !holds(cp850_names[from], cp437_names[to][0]))
      fail("the borrowed 8x8 glyph " + std::to_string(from) +
           " is not the character code page 437 needs");
    for (int r = 0; r < 8; ++r) font8[to * 8 + r] = cp850[from * 8 + r];
  }
  // The 8x16 font must stand for code page 437 at every position that has a name.
  const auto names16 = psf1_unicode(argv[3], 16);
  for (int c = 0; c < 256; ++c) {
    if (cp437_names[c].empty() || cp437_names[c][0] == 0) continue;  // NUL draws as a blank
    if (!holds(names16[c], cp437_names[c][0]))
      fail(std::string(argv[3]) + " glyph " + std::to_string(c) + " is not U+" +
           std::to_string(cp437_names[c][0]));
  }
  const auto gothic = read_hershey(argv[4]);

  std::ostringstream console;
  console << file_start(kConsoleOrigin);
  emit_bitmap(console, "kFont8x8", font8, 8);
  emit_bitmap(console, "kFont8x16", font16, 16);
  console << kFileEnd;

  std::ostringstream stroked;
  stroked << file_start(kHersheyOrigin);
  stroked << "const std::array<StrokedGlyph, 95> kGothic = {{\n";
  for (int c = 0; c < 95; ++c) {
    const auto& g = gothic[c];
    stroked << "    {" << g.left << ", " << g.right << ", {";
    for (const auto& p : g.points)
      stroked << "{" << p.x << "," << p.y << "," << (p.pen_up ? 1 : 0) << "},";
    stroked << "}},\n";
  }
  stroked << "}};\n" << kFileEnd;

  write_file(argv[7], console.str());
  write_file(argv[8], stroked.str());
  return 0;
}
