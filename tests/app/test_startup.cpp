// SPDX-License-Identifier: GPL-2.0-or-later
// The opening sequence and the way the program ends, run whole and headless.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/startup.h"
#include "platform/headless/headless_backend.h"
#include "platform/put_image.h"
#include "support/harness.h"

namespace corvalet {
namespace {

using testing::run_script;
using testing::RunOptions;

TEST(Startup, OneKeyEndsTheNoticeAndQEndsTheProgram) {
  const auto r = run_script("key x\nkey q\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.state.mouseyn, 2);
  EXPECT_EQ(r.music, (std::vector<std::string>{"MUSIC /Q /START:1"}));
}

TEST(Startup, RunningOutOfScriptIsNotAQuit) {
  EXPECT_EQ(run_script("key x\n").exit_code, 3);
  EXPECT_EQ(run_script("").exit_code, 3);
}

// No driver on the search path, or no sound card (CORVALET_MUSIC=0) with the
// driver and the music program on it.
TEST(Startup, WithoutTheDriverOrASoundCardNoMusicCommandRuns) {
  for (const bool driver : {false, true}) {
    RunOptions o;
    o.music = driver;
    o.sound_card = !driver;
    const auto r = run_script("key x\nkey a\nkey esc\nkey l\nkey q\n", std::move(o));
    EXPECT_EQ(r.state.Music, 10) << driver;
    EXPECT_TRUE(r.music.empty()) << driver;
  }
}

TEST(Startup, AMouseDriverLeadsToMouseMode) {
  RunOptions o;
  o.mouse = true;
  const auto r = run_script("key x\nkey q\n", std::move(o));
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.state.mouseyn, 1);
}

TEST(Startup, AnExtendedKeyEndsTheNoticeWhole) {
  // Its second byte must not be left to close the next page at once.
  const auto r = run_script("key f1\nkey z\nsnap /dev/null\n");
  EXPECT_EQ(r.exit_code, 3);
  bool prompt = false;
  for (int x = 200; x < 420; ++x) prompt = prompt || r.pixel(x, 458) == 2;
  EXPECT_TRUE(prompt);
}

TEST(Startup, TheCloseButtonEndsLikeQ) {
  EXPECT_EQ(run_script("key x\nclose\n").exit_code, 0);
  EXPECT_EQ(run_script("close\n").exit_code, 0);  // during the notice page's wait
}

TEST(Startup, MainMenuScreenHasItsColoursInPlace) {
  const auto r = run_script("key x\nkey q\n");
  struct Spot {
    int x, y, colour;
    const char* what;
  };
  const Spot spots[] = {
      {8, 8, 2, "quit cell"},         {87, 6, 1, "title cell"},
      {560, 6, 2, "main cell"},       {8, 21, 3, "mode cell"},
      {89, 22, 12, "bar title cell"}, {561, 22, 3, "info cell"},
      {12, 44, 14, "band"},           {1, 40, 14, "band below"},
      {0, 300, 14, "outer frame"},    {3, 300, 14, "inner frame"},
      {636, 476, 14, "inner corner"}, {639, 479, 14, "outer corner"},
      {1, 300, 0, "between frames"},  {300, 200, 0, "text area"},
      {400, 310, 0, "card back bar"}, {100, 373, 0, "side picture bar"},
  };
  for (const auto& s : spots) EXPECT_EQ(r.pixel(s.x, s.y), s.colour) << s.what;
  // The bar's frame glyphs are drawn in colour 0 over the band: row 0 is a double line.
  int lines = 0, band = 0;
  for (int y = 0; y < 8; ++y) (r.pixel(44, y) == 0 ? lines : band) += 1;
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(band, 6);
  // The card back stands at (380, 216) as its file holds it.
  std::ifstream in(std::filesystem::path(CORVALET_SOURCE_DIR) / "data/pictures/card.put",
                   std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  const auto back = platform::decode_put(bytes);
  ASSERT_TRUE(back);
  for (int y = 0; y < back->height && 216 + y < 310; ++y)
    for (int x = 0; x < back->width; ++x)
      ASSERT_EQ(r.pixel(380 + x, 216 + y),
                back->indices[static_cast<std::size_t>(y) * back->width + x]);
}

TEST(Startup, NoticePageShowsItsTextsInTheirColours) {
  const auto r = run_script("snap /dev/null\n");  // ends in the notice page's key wait
  EXPECT_EQ(r.exit_code, 3);
  auto colour_in = [&](int x0, int y0, int x1, int y1, int colour) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (r.pixel(x, y) == colour) return true;
    return false;
  };
  EXPECT_TRUE(colour_in(200, 75, 400, 100, 3)) << "heading";
  EXPECT_TRUE(colour_in(200, 135, 600, 142, 14)) << "first line";
  EXPECT_TRUE(colour_in(200, 360, 600, 367, 14)) << "last line";
  EXPECT_TRUE(colour_in(200, 455, 420, 462, 2)) << "prompt";
}

// Broken pictures draw nothing; the program goes on and the black bars still come.
TEST(Startup, BadPictureFilesAreSkipped) {
  testing::TempDir dir;
  const auto& d = dir.path();
  std::ofstream(d / "s13.put") << "";  // empty
  std::ofstream(d / "maidam.put", std::ios::binary)
      << "\x09\x00\x09\x00\xff";                      // header asks for more
  std::filesystem::create_directory(d / "card.put");  // a directory in its place
  std::vector<std::uint8_t> big(70000, 0xFF);
  std::ofstream(d / "s1.put", std::ios::binary)
      .write(reinterpret_cast<const char*>(big.data()), 70000);
  RunOptions o;
  o.pictures = d;
  const auto r = run_script("key x\nkey d\nkey a\nkey x\nkey q\n", std::move(o));
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.pixel(380, 250), 0);
}

TEST(Startup, AMissingCommandInterpreterDoesNotStopTheProgram) {
  // The machine clears COMSPEC from the environment, so the interpreter goes
  // through its settings here.
  testing::Machine m({.comspec = "/nonexistent/command.com"}, "key x\nkey a\nkey q\n");
  EXPECT_EQ(m.run(), 0);
  EXPECT_EQ(m.state().opt, 1);
  EXPECT_TRUE(m.music().empty()) << "no command line reached the MUSIC program";
}

}  // namespace
}  // namespace corvalet

namespace corvalet {
namespace {

// The palette start-up sets is the one the picture tools map the art onto:
// they keep their own copy of the program's colours, and the two must agree.
TEST(Startup, SetsThePaletteThePicturesWereMadeFor) {
  platform::Pc pc(platform::headless::make_headless_backend({}), platform::PcSettings{});
  Program program{pc};
  ASSERT_TRUE(app::Initscreen(program));
  for (int i = 0; i < platform::kColours; ++i) {
    EXPECT_EQ(pc.gfx().palette().colour(i), platform::kProgramColours[static_cast<std::size_t>(i)])
        << "colour " << i;
  }
}

}  // namespace
}  // namespace corvalet
