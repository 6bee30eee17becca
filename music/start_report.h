// SPDX-License-Identifier: GPL-2.0-or-later
// How the player tells MUSIC that it is playing, or why it cannot: one line
// on a pipe, written once the audio output is open, so that MUSIC can say so
// before it returns instead of leaving a player that dies unseen.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace music {

// The descriptor MUSIC hands the pipe to the player on.
inline constexpr int kReportFd = 3;
// And the one it hands the asking program's pidfd on (asker.h).
inline constexpr int kWatchFd = 4;
inline constexpr auto kReportWait = std::chrono::milliseconds(500);
// A reason is a line for a terminal, if a long one when every audio driver
// says why it failed.
inline constexpr std::size_t kMaxFailureBytes = 1000;
// "failed ", the reason and its newline.
inline constexpr std::size_t kMaxReportBytes = 7 + kMaxFailureBytes + 1;

// How the failure begins when the player found no audio output at all.
inline constexpr std::string_view kNoAudioOutput = "no audio output: ";

struct StartReport {
  bool playing = false;
  std::string failure;  // why not, when not playing

  bool operator==(const StartReport&) const = default;
};

std::string format_start_report(const StartReport& report);
// Empty when the text is not a whole report.
std::optional<StartReport> parse_start_report(std::string_view text);

// Writes the report and closes the descriptor; a MUSIC that stopped waiting
// and closed its end is ignored (the player ignores SIGPIPE). MUSIC's side is
// await_start_report in player_control.h.
void send_start_report(int fd, const StartReport& report);

}  // namespace music
