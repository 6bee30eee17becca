// SPDX-License-Identifier: GPL-2.0-or-later
// The command line the card program sends: DOS-style options such as
// "MUSIC /Q /START:5". Parsing is a pure function so it can be tested and fuzzed.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace music {

inline constexpr int kTuneCount = 13;

enum class LineError {
  None,
  NothingToDo,      // no /STOP, /START or /? at all
  UnknownOption,    // e.g. /PLAY or a word without a slash
  BadTuneNumber,    // /START without ":n", or n not a number
  UnknownTune,      // n outside 1..kTuneCount
  TwoTunes,         // two /START options naming different tunes
  MineWithoutStop,  // /MINE other than with /STOP alone
};

struct MusicLine {
  bool quiet = false;             // /Q: print nothing but errors
  bool stop = false;              // /STOP: end the playing tune
  bool mine = false;              // /MINE: with /STOP, only if this program started it
  bool help = false;              // /? : print usage
  std::optional<int> start_tune;  // /START:n, 1-based
  LineError error = LineError::None;
  std::string message;  // why the line was refused, for stderr

  bool ok() const { return error == LineError::None; }
};

// Options are case-insensitive, in any order, and may be run together
// ("/Q/STOP"). /Q is honoured even when another option is bad.
MusicLine parse_music_line(std::span<const std::string_view> args);

std::string_view usage_text();

}  // namespace music
