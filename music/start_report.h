// SPDX-License-Identifier: GPL-2.0-or-later
// How the player tells MUSIC that it is playing, or why it cannot: one line
// on a pipe, written once the audio output is open, so that MUSIC can say so
// before it returns instead of leaving a player that dies unseen.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace music {

// The descriptor MUSIC hands the pipe to the player on.
inline constexpr int kReportFd = 3;
inline constexpr auto kReportWait = std::chrono::milliseconds(500);

struct StartReport {
  bool playing = false;
  std::string failure;  // why not, when not playing

  bool operator==(const StartReport&) const = default;
};

std::string format_start_report(const StartReport& report);
// Empty when the text is not a whole report.
std::optional<StartReport> parse_start_report(std::string_view text);

// Writes the report and closes the descriptor. A MUSIC that stopped waiting
// is no reason for the player to end, so a closed pipe is ignored.
void send_start_report(int fd, const StartReport& report);

enum class StartAnswer {
  kPlaying,
  kFailed,    // the player said why; see the message
  kEnded,     // the player ended without a word
  kNoAnswer,  // still starting when the wait ran out
};

struct AwaitedReport {
  StartAnswer answer = StartAnswer::kNoAnswer;
  std::string failure;
};

// Waits at most `limit` for the report on `fd`.
AwaitedReport await_start_report(int fd, std::chrono::milliseconds limit);

}  // namespace music
