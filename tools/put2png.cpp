// SPDX-License-Identifier: GPL-2.0-or-later
// put2png: converts a picture file to an indexed PNG with the program's palette.
//
//   put2png in.put out.png

#include <cstdio>
#include <string>

#include "picture/file_bytes.h"
#include "picture/png_io.h"
#include "platform/files.h"
#include "platform/put_image.h"

// Reads a whole picture file, decodes it to palette indices and writes those as an indexed PNG,
// stopping at the first step that fails, with exit code 2 for wrong arguments and 1 for the rest.
int main(int argc, char** argv) {
  using namespace corvalet;
  if (argc != 3) {
    std::fprintf(stderr, "usage: put2png in.put out.png\n");
    return 2;
  }
  const std::string in = argv[1];
  const std::string out = argv[2];
  const auto bytes = platform::read_whole_file(in, picture::kToolMaxInputBytes);
  if (!bytes) {
    std::fprintf(stderr, "put2png: cannot read %s\n", in.c_str());
    return 1;
  }
  auto decoded = platform::decode_put(*bytes);
  if (!decoded) {
    std::fprintf(stderr, "put2png: %s is not a picture file\n", in.c_str());
    return 1;
  }
  // The indices are moved, not copied, so decoded->indices must not be used after this.
  const picture::IndexedImage image{decoded->width, decoded->height, std::move(decoded->indices)};
  std::string error;
  // The output is written only after decoding succeeded, so a bad input leaves it alone.
  if (!picture::write_indexed_png(out, image, error)) {
    std::fprintf(stderr, "put2png: %s: %s\n", out.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
