// SPDX-License-Identifier: GPL-2.0-or-later
// contact_sheet: every picture file of a folder on one PNG, each labelled with
// its file name, to review the whole deck at a glance.
//
//   contact_sheet [--columns N] folder out.png

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "picture/file_bytes.h"
#include "picture/label_font.h"
#include "picture/png_io.h"
#include "platform/files.h"
#include "platform/put_image.h"

namespace {

using namespace corvalet;

constexpr int kGap = 6;
constexpr int kLabelHeight = 12;
constexpr int kBackground = 8;  // dark grey, so the black edges of pictures show
constexpr int kLabelColour = 15;

struct Entry {
  std::string name;
  platform::DecodedPicture picture;
};

// "s2.put" before "s10.put": digits compare by value.
bool natural_less(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) &&
        std::isdigit(static_cast<unsigned char>(b[j]))) {
      std::size_t ei = i;
      std::size_t ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      const unsigned long va = std::strtoul(std::string(a.substr(i, ei - i)).c_str(), nullptr, 10);
      const unsigned long vb = std::strtoul(std::string(b.substr(j, ej - j)).c_str(), nullptr, 10);
      if (va != vb) return va < vb;
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  return a.size() - i < b.size() - j;
}

std::vector<Entry> load_folder(const std::filesystem::path& folder) {
  std::vector<Entry> entries;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (!file.is_regular_file() || file.path().extension() != ".put") continue;
    const auto bytes = platform::read_whole_file(file.path().string(), picture::kToolMaxInputBytes);
    auto decoded = bytes ? platform::decode_put(*bytes) : std::nullopt;
    if (!decoded) {
      std::fprintf(stderr, "contact_sheet: skipping %s: not a picture file\n", file.path().c_str());
      continue;
    }
    entries.push_back({file.path().filename().string(), std::move(*decoded)});
  }
  // Card back and side picture first, then the cards in deck order.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return natural_less(a.name, b.name); });
  return entries;
}

void blit(picture::IndexedImage& sheet, const platform::DecodedPicture& p, int left, int top) {
  for (int y = 0; y < p.height; ++y)
    std::copy_n(p.indices.begin() + static_cast<std::ptrdiff_t>(y) * p.width, p.width,
                sheet.indices.begin() + static_cast<std::ptrdiff_t>(top + y) * sheet.width + left);
}

}  // namespace

int main(int argc, char** argv) {
  int columns = 12;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--columns" && i + 1 < argc) {
      columns = std::max(1, std::atoi(argv[++i]));
    } else {
      args.emplace_back(arg);
    }
  }
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: contact_sheet [--columns N] folder out.png\n");
    return 2;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(args[0], ec)) {
    std::fprintf(stderr, "contact_sheet: %s is not a folder\n", args[0].c_str());
    return 1;
  }
  const std::vector<Entry> entries = load_folder(args[0]);
  if (entries.empty()) {
    std::fprintf(stderr, "contact_sheet: no picture files in %s\n", args[0].c_str());
    return 1;
  }

  int cell_w = 0;
  int cell_h = 0;
  for (const Entry& e : entries) {
    cell_w = std::max({cell_w, e.picture.width, picture::label_width(e.name, 1)});
    cell_h = std::max(cell_h, e.picture.height);
  }
  cell_w += kGap;
  cell_h += kGap + kLabelHeight;
  const int count = static_cast<int>(entries.size());
  columns = std::min(columns, count);
  const int rows = (count + columns - 1) / columns;
  picture::IndexedImage sheet{columns * cell_w + kGap, rows * cell_h + kGap, {}};
  sheet.indices.assign(static_cast<std::size_t>(sheet.width) * sheet.height, kBackground);

  for (int n = 0; n < count; ++n) {
    const Entry& e = entries[static_cast<std::size_t>(n)];
    const int left = kGap + (n % columns) * cell_w;
    const int top = kGap + (n / columns) * cell_h;
    blit(sheet, e.picture, left, top);
    picture::draw_label(sheet, left, top + e.picture.height + 3, e.name, kLabelColour, 1);
  }

  std::string error;
  if (!picture::write_indexed_png(args[1], sheet, error)) {
    std::fprintf(stderr, "contact_sheet: %s: %s\n", args[1].c_str(), error.c_str());
    return 1;
  }
  return 0;
}
