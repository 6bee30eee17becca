// SPDX-License-Identifier: GPL-2.0-or-later
// contact_sheet: every picture file of a folder on one PNG, each labelled with
// its file name, to review the whole deck at a glance.
//
//   contact_sheet [--columns N] folder out.png

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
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
// Room for some 870 pictures the size of the screen: a quarter of a GiB.
constexpr std::int64_t kMaxSheetPixels = std::int64_t{1} << 28;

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

// The folder's picture files in order, or nothing when the folder cannot be
// read or its pictures will not fit on a sheet; then `error` says why.
std::optional<std::vector<Entry>> load_folder(const std::filesystem::path& folder,
                                              std::string& error) {
  std::vector<Entry> entries;
  std::int64_t pixels = 0;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const auto& file = *it;
    std::error_code file_ec;
    if (!file.is_regular_file(file_ec) || file.path().extension() != ".put") continue;
    const auto bytes = platform::read_whole_file(file.path().string(), picture::kToolMaxInputBytes);
    const auto header = bytes ? platform::parse_put_header(*bytes) : std::nullopt;
    if (!header) {
      std::fprintf(stderr, "contact_sheet: skipping %s: not a picture file\n", file.path().c_str());
      continue;
    }
    // The sheet holds at least every picture's pixels: judged from the
    // headers, before pictures of the largest size the format allows are
    // unpacked by the dozen.
    pixels += std::int64_t{header->width} * header->height;
    if (pixels > kMaxSheetPixels) {
      error = "the pictures in " + folder.string() + " have more than the " +
              std::to_string(kMaxSheetPixels) + " pixels a sheet may have";
      return std::nullopt;
    }
    auto decoded = platform::decode_put(*bytes);
    entries.push_back({file.path().filename().string(), std::move(*decoded)});
  }
  if (ec) {
    error = "cannot read " + folder.string() + ": " + ec.message();
    return std::nullopt;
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

struct Layout {
  int columns = 1;
  int cell_w = 0;
  int cell_h = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
};

Layout lay_out(const std::vector<Entry>& entries, int columns) {
  Layout l;
  for (const Entry& e : entries) {
    l.cell_w = std::max({l.cell_w, e.picture.width, picture::label_width(e.name, 1)});
    l.cell_h = std::max(l.cell_h, e.picture.height);
  }
  l.cell_w += kGap;
  l.cell_h += kGap + kLabelHeight;
  const auto count = static_cast<std::int64_t>(entries.size());
  l.columns = static_cast<int>(std::min<std::int64_t>(columns, count));
  const std::int64_t rows = (count + l.columns - 1) / l.columns;
  l.width = std::int64_t{l.columns} * l.cell_w + kGap;
  l.height = rows * l.cell_h + kGap;
  return l;
}

int make_sheet(const std::string& folder, const std::string& out, int columns) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    std::fprintf(stderr, "contact_sheet: %s is not a folder\n", folder.c_str());
    return 1;
  }
  std::string error;
  const auto entries = load_folder(folder, error);
  if (!entries) {
    std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
    return 1;
  }
  if (entries->empty()) {
    std::fprintf(stderr, "contact_sheet: no picture files in %s\n", folder.c_str());
    return 1;
  }

  // Pictures of very different shapes leave most of a sheet empty, so the
  // sheet itself is judged too before it is made.
  const Layout layout = lay_out(*entries, columns);
  if (layout.width * layout.height > kMaxSheetPixels) {
    std::fprintf(stderr,
                 "contact_sheet: the sheet would be %lld x %lld pixels, more than the %lld a "
                 "sheet may have\n",
                 static_cast<long long>(layout.width), static_cast<long long>(layout.height),
                 static_cast<long long>(kMaxSheetPixels));
    return 1;
  }
  picture::IndexedImage sheet{static_cast<int>(layout.width), static_cast<int>(layout.height), {}};
  sheet.indices.assign(static_cast<std::size_t>(sheet.width) * sheet.height, kBackground);

  const int count = static_cast<int>(entries->size());
  for (int n = 0; n < count; ++n) {
    const Entry& e = (*entries)[static_cast<std::size_t>(n)];
    const int left = kGap + (n % layout.columns) * layout.cell_w;
    const int top = kGap + (n / layout.columns) * layout.cell_h;
    blit(sheet, e.picture, left, top);
    picture::draw_label(sheet, left, top + e.picture.height + 3, e.name, kLabelColour, 1);
  }

  if (!picture::write_indexed_png(out, sheet, error)) {
    std::fprintf(stderr, "contact_sheet: %s: %s\n", out.c_str(), error.c_str());
    return 1;
  }
  return 0;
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
  try {
    return make_sheet(args[0], args[1], columns);
  } catch (const std::exception& e) {
    // Memory running out on a large folder, say: a message, not an abort.
    std::fprintf(stderr, "contact_sheet: %s\n", e.what());
    return 1;
  }
}
