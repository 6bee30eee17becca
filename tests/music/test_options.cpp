// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "music/options.h"

namespace {

using music::LineError;

// Checks the parsing of MUSIC command lines against a table. Each LineCase pairs the arguments
// with the expected outcome, built by accepts or refuses, and the parameterised test parses the
// arguments and compares the result. Two separate tests cover what the table does not hold: the
// mine flag, and which of two errors is reported.
struct LineCase {
  std::vector<std::string_view> args;
  LineError error = LineError::None;
  bool quiet = false;
  bool stop = false;
  std::optional<int> start;
};

LineCase accepts(std::vector<std::string_view> args, bool quiet, bool stop,
                 std::optional<int> start) {
  return {std::move(args), LineError::None, quiet, stop, start};
}

// The false stop and missing tune are only fillers, as the test does not compare them for a
// refused line. Quiet is compared, so a refused line holding /Q must pass true.
LineCase refuses(std::vector<std::string_view> args, LineError error, bool quiet = false) {
  return {std::move(args), error, quiet, false, std::nullopt};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase. A failing case then prints as its command line, such as MUSIC /Q /START:14.
void PrintTo(const LineCase& c, std::ostream* out) {
  *out << "MUSIC";
  for (auto arg : c.args) *out << " " << arg;
}

class MusicLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(MusicLineTest, Parses) {
  const LineCase& c = GetParam();
  const music::MusicLine line = music::parse_music_line(c.args);
  EXPECT_EQ(line.error, c.error);
  // Checked for refused lines too: /BOGUS followed by /Q must still come out quiet, so parsing has
  // to go on after the first error.
  EXPECT_EQ(line.quiet, c.quiet);
  // A refused line must carry a message and an accepted one must not.
  EXPECT_EQ(line.ok(), line.message.empty());
  if (c.error == LineError::None) {
    EXPECT_EQ(line.stop, c.stop);
    EXPECT_EQ(line.start_tune, c.start);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, MusicLineTest,
    ::testing::Values(
        // What the card program sends.
        accepts({"/Q", "/STOP"}, true, true, std::nullopt),
        accepts({"/Q", "/START:1"}, true, false, 1),
        accepts({"/Q", "/START:13"}, true, false, 13),
        // Any case, any order, run together, repeated.
        accepts({"/start:7", "/q"}, true, false, 7),
        accepts({"/Start:07"}, false, false, 7),
        accepts({"/Q/STOP"}, true, true, std::nullopt),
        accepts({"/STOP/START:2", "/Q"}, true, true, 2),
        accepts({"/START:3", "/STOP"}, false, true, 3),
        accepts({"/Q", "/Q", "/START:4", "/START:4"}, true, false, 4),
        accepts({"/?"}, false, false, std::nullopt),
        // Malformed lines.
        refuses({}, LineError::NothingToDo),
        refuses({"/Q"}, LineError::NothingToDo, true),
        refuses({"/PLAY:3"}, LineError::UnknownOption),
        refuses({"STOP"}, LineError::UnknownOption),
        refuses({"-Q", "/STOP"}, LineError::UnknownOption),
        refuses({"/"}, LineError::UnknownOption),
        refuses({""}, LineError::UnknownOption),
        refuses({"/STOPX"}, LineError::UnknownOption),
        refuses({"/START"}, LineError::BadTuneNumber),
        refuses({"/START:"}, LineError::BadTuneNumber),
        refuses({"/START5"}, LineError::BadTuneNumber),
        refuses({"/START:5x"}, LineError::BadTuneNumber),
        refuses({"/START:x5"}, LineError::BadTuneNumber),
        refuses({"/START:+5"}, LineError::BadTuneNumber),
        refuses({"/START:-1"}, LineError::BadTuneNumber),
        refuses({"/START:3", "/START:4"}, LineError::TwoTunes),
        // Unknown tunes; /Q still counts wherever it stands.
        refuses({"/START:0"}, LineError::UnknownTune),
        refuses({"/START:14"}, LineError::UnknownTune),
        refuses({"/START:99999999999999999999"}, LineError::UnknownTune),
        refuses({"/START:14", "/Q"}, LineError::UnknownTune, true),
        refuses({"/BOGUS", "/Q"}, LineError::UnknownOption, true),
        // /MINE only narrows a stop: alone, with a start or with nothing to stop.
        accepts({"/Q", "/STOP", "/MINE"}, true, true, std::nullopt),
        accepts({"/mine/stop"}, false, true, std::nullopt),
        refuses({"/MINE"}, LineError::MineWithoutStop),
        refuses({"/Q", "/MINE"}, LineError::MineWithoutStop, true),
        refuses({"/STOP", "/MINE", "/START:2"}, LineError::MineWithoutStop),
        refuses({"/MINE", "/START:2"}, LineError::MineWithoutStop)));
// clang-format on

TEST(MusicLine, MineIsReadOnlyWhereGiven) {
  const std::vector<std::string_view> mine{"/Q", "/STOP", "/MINE"};
  const std::vector<std::string_view> plain{"/Q", "/STOP"};
  // LineCase has no field for this flag, so the accepted /MINE lines in the table do not check it.
  EXPECT_TRUE(music::parse_music_line(mine).mine);
  EXPECT_FALSE(music::parse_music_line(plain).mine);
}

TEST(MusicLine, KeepsTheFirstReason) {
  // Each argument is wrong in its own way: 99 is past the last tune, 13, and /BOGUS is no option.
  // The later error must not replace the earlier one.
  const std::vector<std::string_view> args{"/START:99", "/BOGUS"};
  EXPECT_EQ(music::parse_music_line(args).error, LineError::UnknownTune);
}

}  // namespace
