// SPDX-License-Identifier: GPL-2.0-or-later
// The committed pictures and the PNG <-> picture conversion of the tools.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "picture/colour_map.h"
#include "picture/file_bytes.h"
#include "picture/png_io.h"
#include "platform/files.h"
#include "platform/put_image.h"

namespace {

using namespace corvalet;

// Checks the picture files kept in the source tree, then the way from program colour indices to
// PNG and back. The first test reads each name in all_limits() from kPictures and holds it to its
// size limit and to being unlike the others. The round trip goes through encode_put, decode_put,
// write_indexed_png, read_png, map_to_program_colours and encode_put again, so that two blocks of
// bytes can be compared. The last two tests give map_to_program_colours small images made in
// memory.
const std::filesystem::path kPictures =
    std::filesystem::path(CORVALET_SOURCE_DIR) / "data/pictures";

struct Limit {
  std::string name;
  int max_width = 0;
  int max_height = 0;
  // True asks for the very size given; false takes it as an upper bound.
  bool exact = false;
};

std::vector<Limit> all_limits() {
  std::vector<Limit> limits = {{"card.put", 67, 92, true}, {"maidam.put", 182, 300, false}};
  // Both ends count, s1.put to s44.put. A picture added to the directory goes unchecked until it
  // is named here.
  for (int n = 1; n <= 44; ++n)
    limits.push_back({"s" + std::to_string(n) + ".put", 186, 333, false});
  return limits;
}

TEST(CommittedPictures, EachParsesFitsItsRegionAndIsDistinct) {
  std::map<std::vector<std::uint8_t>, std::string> seen;
  for (const Limit& limit : all_limits()) {
    SCOPED_TRACE(limit.name);
    const auto bytes =
        platform::read_whole_file((kPictures / limit.name).string(), picture::kToolMaxInputBytes);
    // A failed ASSERT leaves the whole test, so the files after this one are not looked at; the
    // EXPECTs let the loop go on.
    ASSERT_TRUE(bytes.has_value());
    EXPECT_LE(bytes->size(), platform::kMaxPictureFileBytes);
    const auto header = platform::parse_put_header(*bytes);
    ASSERT_TRUE(header.has_value());
    if (limit.exact) {
      EXPECT_EQ(header->width, limit.max_width);
      EXPECT_EQ(header->height, limit.max_height);
    } else {
      EXPECT_LE(header->width, limit.max_width);
      EXPECT_LE(header->height, limit.max_height);
    }
    // The key is the whole file, byte for byte. For a repeat, emplace inserts nothing and gives
    // the earlier entry, whose name the message then shows.
    const auto [it, fresh] = seen.emplace(*bytes, limit.name);
    EXPECT_TRUE(fresh) << "same picture as " << it->second;
  }
}

class PngRoundTrip : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too; removing a path that does not exist is no error.
  void TearDown() override { std::filesystem::remove(path_); }
  const std::string path_ = (std::filesystem::temp_directory_path() /
                             ("corvalet_round_trip_" + std::to_string(::getpid()) + ".png"))
                                .string();
};

TEST_F(PngRoundTrip, PictureSurvivesPngAndBack) {
  // 13 wide so that rows end part-way through a plane byte; index 10 and 11
  // repeat 5 and 6, so only the lower of each pair can come back.
  const std::vector<std::uint8_t> distinct = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15};
  picture::IndexedImage image{13, 5, {}};
  // Steps of 5 through 14 entries, shifted by one each row, bring in every index: pixel 24 gives
  // (120 + 1) % 14 = 9, the last to appear.
  for (int i = 0; i < image.width * image.height; ++i)
    image.indices.push_back(distinct[static_cast<std::size_t>(i * 5 + i / 13) % distinct.size()]);
  const auto block = platform::encode_put(image.width, image.height, image.indices);

  std::string error;
  const auto decoded = platform::decode_put(block);
  ASSERT_TRUE(decoded.has_value());
  ASSERT_TRUE(
      picture::write_indexed_png(path_, {decoded->width, decoded->height, decoded->indices}, error))
      << error;
  const auto rgba = picture::read_png(path_, error);
  ASSERT_TRUE(rgba.has_value()) << error;
  // Exact palette colours carry no error, so dithering must not disturb them.
  for (const auto dither : {picture::Dither::FloydSteinberg, picture::Dither::None}) {
    const auto back = picture::map_to_program_colours(*rgba, dither);
    EXPECT_EQ(platform::encode_put(back.width, back.height, back.indices), block);
  }
}

TEST(ColourMapping, DitheringMixesNeighboursToTheAverage) {
  // A flat mid grey lies between dark and light grey: without dithering it is
  // one of them, with dithering a mix whose average is close to the original.
  picture::RgbaImage grey{32, 32, {}};
  for (int i = 0; i < 32 * 32; ++i) grey.rgba.insert(grey.rgba.end(), {128, 128, 128, 255});
  const auto flat = picture::map_to_program_colours(grey, picture::Dither::None);
  const auto mixed = picture::map_to_program_colours(grey, picture::Dither::FloydSteinberg);
  double sum = 0;
  for (std::size_t i = 0; i < mixed.indices.size(); ++i) {
    EXPECT_EQ(flat.indices[i], flat.indices[0]);
    // Green stands for all three channels, which are equal in the grey put in.
    sum += picture::program_colour(mixed.indices[i]).g;
  }
  EXPECT_NEAR(sum / static_cast<double>(mixed.indices.size()), 128.0, 4.0);
}

TEST(ColourMapping, TransparentPixelsAreBlackAndTwinColoursUseTheLowerIndex) {
  // The first pixel is white with alpha 0, so its colour must be ignored to give 0.
  const picture::RgbaImage image{3, 1, {255, 255, 255, 0, 85, 255, 85, 255, 170, 85, 0, 255}};
  const auto out = picture::map_to_program_colours(image, picture::Dither::None);
  EXPECT_EQ(out.indices, (std::vector<std::uint8_t>{0, 5, 6}));
}

}  // namespace
