// SPDX-License-Identifier: GPL-2.0-or-later
// stray_pixels: the share of pixels that have no pixel of their own colour
// around them, for each picture file named and for all of them together.
//
//   stray_pixels file.put ...

#include "picture/stray_pixels.h"

#include <cstdio>
#include <string>

#include "picture/file_bytes.h"
#include "platform/files.h"
#include "platform/put_image.h"

int main(int argc, char** argv) {
  using namespace corvalet;
  if (argc < 2) {
    std::fprintf(stderr, "usage: stray_pixels file.put ...\n");
    return 2;
  }
  picture::StrayCount total;
  for (int i = 1; i < argc; ++i) {
    const std::string in = argv[i];
    const auto bytes = platform::read_whole_file(in, picture::kToolMaxInputBytes);
    const auto decoded = bytes ? platform::decode_put(*bytes) : std::nullopt;
    if (!decoded) {
      std::fprintf(stderr, "stray_pixels: %s is not a readable picture file\n", in.c_str());
      return 1;
    }
    const auto count =
        picture::count_stray_pixels(decoded->width, decoded->height, decoded->indices);
    std::printf("%6.2f %%  %s\n", 100.0 * count.share(), in.c_str());
    total += count;
  }
  std::printf("%6.2f %%  all %d\n", 100.0 * total.share(), argc - 1);
  return 0;
}
