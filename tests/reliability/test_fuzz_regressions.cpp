// SPDX-License-Identifier: GPL-2.0-or-later
// Every input that ever broke one of the readers of outside bytes, and the
// fuzzers' seeds, run through the same checks the fuzzers make. A new crash
// from a fuzzer goes into crashes/<target>/ as it is and is replayed here in
// every build, the sanitizer build included.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "reliability/fuzz_checks.h"
#include "reliability/midi_length_checks.h"
#include "reliability/music_line_checks.h"

namespace corvalet::reliability {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `check` on every file of the target's crash and seed folders.
std::size_t replay(const std::string& target,
                   const std::function<std::string(const std::vector<std::uint8_t>&)>& check) {
  const fs::path source(CORVALET_SOURCE_DIR);
  std::size_t inputs = 0;
  for (const fs::path& dir :
       {source / "tests/reliability/crashes" / target, source / "fuzz/seeds" / target}) {
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      ++inputs;
      EXPECT_EQ(check(bytes_of(entry.path())), "") << entry.path();
    }
  }
  return inputs;
}

std::vector<std::uint8_t> block(int width, int height, std::uint8_t fill, std::size_t extra = 0) {
  const std::size_t b = static_cast<std::size_t>((width - 1) / 8 + 1);
  std::vector<std::uint8_t> out(4 + static_cast<std::size_t>(height) * 4 * b + extra, fill);
  out[0] = static_cast<std::uint8_t>((width - 1) & 0xFF);
  out[1] = static_cast<std::uint8_t>((width - 1) >> 8);
  out[2] = static_cast<std::uint8_t>((height - 1) & 0xFF);
  out[3] = static_cast<std::uint8_t>((height - 1) >> 8);
  return out;
}

// Places a block's drawing position in its last four bytes.
std::vector<std::uint8_t> at(std::vector<std::uint8_t> b, int x, int y) {
  const int fx = x + 192;
  const int fy = y + 144;
  const std::size_t n = b.size();
  b[n - 4] = static_cast<std::uint8_t>(fx & 0xFF);
  b[n - 3] = static_cast<std::uint8_t>(fx >> 8);
  b[n - 2] = static_cast<std::uint8_t>(fy & 0xFF);
  b[n - 1] = static_cast<std::uint8_t>(fy >> 8);
  return b;
}

TEST(PictureInput, CrashesAndSeedsStayFixed) {
  EXPECT_GT(replay("picture", [](const auto& d) { return check_picture(d); }), 0u);
}

TEST(PictureInput, EdgesOfTheScreenAndOfTheBlock) {
  const std::vector<std::vector<std::uint8_t>> cases = {
      {},                                    // an empty file
      {0x00},                                // less than a header
      {0x00, 0x00, 0x00},                    //
      {0x00, 0x00, 0x00, 0x00},              // a header for one pixel, no rows
      {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4},  // 65536 x 65536 in eight bytes
      {0xFF, 0xFF, 0x00, 0x00},              // one row of 65536 pixels, missing
      block(640, 1, 0xA5),                   // the whole width at the usual spot: past the edge
      at(block(640, 2, 0x5A, 4), 0, 0),      // the whole width from the left edge
      at(block(641, 1, 0x0F, 4), 0, 0),      // one pixel too wide anywhere
      at(block(8, 8, 0xFF, 4), 632, 472),    // the bottom right corner
      at(block(8, 8, 0xFF, 4), 633, 0),      // one pixel past the right edge
      at(block(8, 30, 0x33, 4), 10, 470),    // rows past the bottom
      at(block(8, 8, 0x77, 4), -1, 10),      // left of the screen
      at(block(8, 8, 0x77, 4), 10, -1),      // above the screen
      at(block(3, 3, 0x77, 4), 10, 600),     // wholly below the screen
      at(block(1, 1, 0xFF, 4), 639, 479),    // the last pixel
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(check_picture(cases[i]), "") << "case " << i;
}

TEST(ScriptInput, CrashesAndSeedsStayFixed) {
  EXPECT_GT(replay("script",
                   [](const auto& d) {
                     return check_script({reinterpret_cast<const char*>(d.data()), d.size()});
                   }),
            0u);
}

TEST(ScriptInput, OddLines) {
  using namespace std::string_view_literals;
  const std::string_view lines[] = {""sv,
                                    "\n"sv,
                                    "\r\n",
                                    "key",
                                    "key ",
                                    "key  x",
                                    "key \t",
                                    "text",
                                    "text ",
                                    "text \r",
                                    "text a\tb",
                                    "move 640 0",
                                    "move 0 480",
                                    "move -0 -0",
                                    "move 1 2 3",
                                    "move 2147483648 1",
                                    "wait -1",
                                    "wait 2147483647",
                                    "wait 1e3",
                                    "snap",
                                    "snap  \t",
                                    "close now",
                                    "press\r",
                                    "#key nonsense",
                                    "   # comment",
                                    "key \x80",
                                    "text \x7f",
                                    "key f0",
                                    "key f13",
                                    "key f010",
                                    "click 00000000000000000000001 1",
                                    "key x\0y"sv};
  for (const std::string_view s : lines) {
    EXPECT_EQ(check_script(s), "") << '"' << s << '"';
  }
}

TEST(MusicLineInput, CrashesAndSeedsStayFixed) {
  EXPECT_GT(replay("music_line",
                   [](const auto& d) {
                     return check_music_line({reinterpret_cast<const char*>(d.data()), d.size()});
                   }),
            0u);
  using namespace std::string_view_literals;
  const std::string_view lines[] = {""sv,
                                    "/"sv,
                                    "//"sv,
                                    "/Q/",
                                    "/START:",
                                    "/START:+5",
                                    "/START:-1",
                                    "/START:05",
                                    "/start:5/START:5",
                                    "/START:5 /START:6",
                                    "Q",
                                    "/Q PLAY",
                                    "/\xff",
                                    "/STOP/Q/?",
                                    "/START:٣"};
  for (const std::string_view s : lines) {
    EXPECT_EQ(check_music_line(s), "") << '"' << s << '"';
  }
}

TEST(MidiLengthInput, CrashesSeedsAndTunesStayFixed) {
  EXPECT_GT(replay("midi_length", [](const auto& d) { return check_midi_length(d); }), 0u);
  std::size_t tunes = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(CORVALET_SOURCE_DIR) / "data/tunes")) {
    if (entry.path().extension() != ".mid") continue;
    ++tunes;
    const auto bytes = bytes_of(entry.path());
    EXPECT_EQ(check_midi_length(bytes), "") << entry.path();
    EXPECT_TRUE(music::midi_length(bytes)) << entry.path();
  }
  EXPECT_EQ(tunes, 13u);
}

}  // namespace
}  // namespace corvalet::reliability
