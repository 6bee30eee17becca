// SPDX-License-Identifier: GPL-2.0-or-later
// png2put: converts a PNG to a picture file in the program's 16 colours.
//
//   png2put [--no-dither] in.png out.put

#include <cstdio>
#include <string>
#include <string_view>

#include "picture/colour_map.h"
#include "picture/file_bytes.h"
#include "picture/png_io.h"
#include "platform/put_image.h"
#include "platform/surface.h"

namespace {

// Converts one PNG in a straight run of steps, each of which ends the program with a message if it
// fails. The arguments are sorted out first, then the PNG's header is read and its size checked
// against the screen and the picture file limit. Only then are the pixels decoded, mapped to
// palette indices, encoded and written. Wrong arguments exit with 2, failures in the conversion
// with 1.
int usage() {
  std::fprintf(stderr, "usage: png2put [--no-dither] in.png out.put\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace corvalet;
  picture::Dither dither = picture::Dither::FloydSteinberg;
  std::string in;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The option may stand before, between or after the paths, which are told apart only by their
    // order.
    if (arg == "--no-dither") {
      dither = picture::Dither::None;
    } else if (!arg.empty() && arg[0] == '-') {
      // Any other argument with a leading dash is refused, so a file called -a.png has to be given
      // as ./-a.png.
      return usage();
    } else if (in.empty()) {
      in = arg;
    } else if (out.empty()) {
      out = arg;
    } else {
      return usage();
    }
  }
  if (in.empty() || out.empty()) return usage();

  // The size is judged from the header, before a single pixel is decoded: a
  // small file may declare a picture of billions of pixels.
  std::string error;
  picture::PngReader png;
  if (!png.open(in, error)) {
    std::fprintf(stderr, "png2put: %s: %s\n", in.c_str(), error.c_str());
    return 1;
  }
  // A picture exactly as large as the screen passes.
  if (png.width() > platform::kScreenWidth || png.height() > platform::kScreenHeight) {
    std::fprintf(stderr, "png2put: %s: %d x %d is larger than the %d x %d screen\n", in.c_str(),
                 png.width(), png.height(), platform::kScreenWidth, platform::kScreenHeight);
    return 1;
  }
  // A second limit, on the encoded size: a picture that fits the screen must also fit what a
  // picture file may hold.
  if (const std::size_t bytes = platform::put_file_bytes(png.width(), png.height());
      bytes > platform::kMaxPictureFileBytes) {
    std::fprintf(stderr,
                 "png2put: %s: %d x %d needs %zu bytes, more than a picture file may hold (%zu)\n",
                 in.c_str(), png.width(), png.height(), bytes, platform::kMaxPictureFileBytes);
    return 1;
  }
  const auto rgba = png.read_rgba(error);
  if (!rgba) {
    std::fprintf(stderr, "png2put: %s: %s\n", in.c_str(), error.c_str());
    return 1;
  }
  const picture::IndexedImage indexed = picture::map_to_program_colours(*rgba, dither);
  const auto block = platform::encode_put(indexed.width, indexed.height, indexed.indices);
  // An empty block is how encode_put's failure shows here.
  if (block.empty()) {
    std::fprintf(stderr, "png2put: %s: %d x %d cannot be stored\n", in.c_str(), indexed.width,
                 indexed.height);
    return 1;
  }
  // The output path is first touched here, so a failure in any earlier step leaves an existing
  // file as it was.
  if (!picture::write_file_bytes(out, block, error)) {
    std::fprintf(stderr, "png2put: %s: %s\n", out.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
