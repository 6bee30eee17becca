// SPDX-License-Identifier: GPL-2.0-or-later
// BIOS and DOS services as the program uses them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devices/input.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard_buffer.h"
#include "platform/mouse_driver.h"
#include "platform/rng.h"
#include "platform/surface.h"
#include "support/harness.h"

namespace corvalet::platform {
namespace {

// Checks the random numbers, key queue, key codes, mouse cursor, text console and program search
// one by one. The tests build their own objects, and the console test also needs a Surface to draw
// on. Only the SearchPath tests touch state shared by the whole process, the current directory,
// which their fixture changes and puts back.
TEST(Rng, DrawsBits16To30OfTheLcgState) {
  Rng rng;
  rng.srand(0);
  for (int expected : {0, 346, 130, 10982, 1090}) EXPECT_EQ(rng.rand(), expected);
  // Seeding again restarts the sequence on the same object; nothing of the earlier draws may carry
  // over.
  rng.srand(12345);
  for (int expected : {15301, 24996, 10921}) EXPECT_EQ(rng.rand(), expected);
}

TEST(KeyboardBuffer, DropsKeysOnceFullAndKeepsOrder) {
  KeyboardBuffer b;
  // Twenty pushes overrun the buffer. The keys that survive are the oldest, from 'a' on, and the
  // late ones are lost.
  for (int i = 0; i < 20; ++i) b.push({static_cast<std::uint8_t>('a' + i), 0});
  EXPECT_EQ(b.size(), KeyboardBuffer::kCapacity);
  for (std::size_t i = 0; i < KeyboardBuffer::kCapacity; ++i)
    EXPECT_EQ(b.pop()->character, 'a' + i);
  EXPECT_FALSE(b.pop());
}

TEST(GetOneChar, FoldsKeysIntoCodes) {
  struct Case {
    std::uint8_t character, scan;
    std::int16_t code;
  };
  // The two extended keys come out as 256 minus the scan code: 256 - 72 = 184 and 256 - 59 = 197.
  // Characters above 127 stay positive.
  const Case cases[] = {
      {'q', 0x10, 81}, {'Q', 0x10, 81}, {27, 0x01, 27}, {0, 72, 184},  // cursor up
      {0, 59, 197},                                                    // F1
      {0, 0, 0},       {200, 0, 200},   {255, 0, 255},  {'7', 0x08, '7'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(devices::fold_key(c.character, c.scan), c.code) << int(c.scan);
  // No extended key that function 00h delivers lands on a letter or on Esc.
  for (int scan = 1; scan <= 0x84; ++scan) {
    const auto code = devices::fold_key(0, static_cast<std::uint8_t>(scan));
    EXPECT_FALSE((code >= 'A' && code <= 'Z') || code == 27) << scan;
  }
}

TEST(MouseDriver, ShowAndHideNest) {
  MouseDriver m(true);
  EXPECT_EQ(m.reset(), 0xFFFF);
  EXPECT_FALSE(m.cursor_visible());
  m.show();
  EXPECT_TRUE(m.cursor_visible());
  m.show();  // a show on a visible cursor changes nothing
  m.hide();
  m.hide();
  // Two hides need two shows. Had the extra show above been counted, this one would already bring
  // the cursor back.
  m.show();
  EXPECT_FALSE(m.cursor_visible());
  m.show();
  EXPECT_TRUE(m.cursor_visible());
  MouseDriver none(false);
  EXPECT_EQ(none.reset(), 0);
  none.show();
  none.button(true);
  EXPECT_FALSE(none.cursor_visible());
  EXPECT_EQ(none.status().buttons, 0);
}

TEST(Console, WritesWholeCellsAndAdvances) {
  Surface s;
  s.init_mode();
  s.setfillstyle(FillPattern::Solid, 9);
  s.bar(0, 0, 639, 479);
  Console c;
  // Columns and rows count from 1 and a cell is 8 by 16 pixels, so (29, 9) starts at x = 28 * 8 =
  // 224, y = 8 * 16 = 128.
  c.gotoxy(29, 9);
  c.write(s, "12");
  EXPECT_EQ(c.wherex(), 31);
  EXPECT_EQ(c.wherey(), 9);
  c.gotoxy(29, 9);
  c.write(s, "  ");
  for (int y = 128; y < 144; ++y)
    for (int x = 224; x < 240; ++x) EXPECT_EQ(s.getpixel(x, y), 0) << "no trace of the digits";
  EXPECT_EQ(s.getpixel(223, 130), 9);
  c.gotoxy(77, 9);
  c.write_char_attr(s, '5', 0x0F);
  // Unlike write, write_char_attr leaves the cursor where it is, so the read below sees the same
  // cell.
  EXPECT_EQ(c.wherex(), 77);
  EXPECT_EQ(c.read_char_attr().attribute, 0x0F);
}

class SearchPath : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::create_directories(tmp_.path() / "here");
    std::filesystem::create_directories(tmp_.path() / "a");
    std::filesystem::create_directories(tmp_.path() / "b/SBSIM");  // a directory counts
    std::ofstream(tmp_.path() / "a/MUSIC") << "x";
    std::filesystem::current_path(tmp_.path() / "here");
  }
  // Leaves the temporary directory before tmp_ is destroyed.
  void TearDown() override { std::filesystem::current_path(old_); }
  std::string dir(const char* d) const { return (tmp_.path() / d).string(); }
  testing::TempDir tmp_;
  std::filesystem::path old_;
};

TEST_F(SearchPath, LooksInTheCurrentDirectoryThenPathInOrder) {
  // Empty entries and a missing directory must neither end the search nor count as a find.
  const std::string path = "::" + dir("missing") + ":" + dir("a") + "::" + dir("b") + ":";
  EXPECT_EQ(searchpath("SBSIM", path.c_str()), dir("b") + "/SBSIM");
  EXPECT_EQ(searchpath("MUSIC", path.c_str()), dir("a") + "/MUSIC");
  EXPECT_FALSE(searchpath("MUSIC.EXE", path.c_str()));
  EXPECT_FALSE(searchpath("SBSIM", ""));
  EXPECT_FALSE(searchpath("SBSIM", nullptr));
  // A relative name, so the file lands in "here", the current directory, and now wins over the one
  // in b.
  std::ofstream("SBSIM") << "";
  EXPECT_EQ(searchpath("SBSIM", path.c_str()), "SBSIM");
}

}  // namespace
}  // namespace corvalet::platform
