// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/start_report.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace music {
namespace {

// Carries the player's start result as one line of text, "playing" or "failed " and a reason.
// send_start_report formats the line and writes it to the pipe, and parse_start_report reads it on
// the other side. The final newline marks a whole report, so a line cut short is refused.
constexpr std::string_view kPlayingLine = "playing\n";
constexpr std::string_view kFailedPrefix = "failed ";

std::string one_line(std::string_view text) {
  std::string line(text.substr(0, kMaxFailureBytes));
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  while (!line.empty() && line.back() == ' ') line.pop_back();
  // An empty reason would give "failed " and a newline, which parse_start_report refuses.
  return line.empty() ? std::string("unknown reason") : line;
}

}  // namespace

std::string format_start_report(const StartReport& report) {
  if (report.playing) return std::string(kPlayingLine);
  return std::string(kFailedPrefix) + one_line(report.failure) + "\n";
}

std::optional<StartReport> parse_start_report(std::string_view text) {
  if (text == kPlayingLine) return StartReport{true, {}};
  if (!text.starts_with(kFailedPrefix) || !text.ends_with('\n')) return std::nullopt;
  text.remove_prefix(kFailedPrefix.size());
  text.remove_suffix(1);
  if (text.empty() || text.find('\n') != std::string_view::npos) return std::nullopt;
  return StartReport{false, std::string(text)};
}

void send_start_report(int fd, const StartReport& report) {
  if (fd < 0) return;
  const std::string text = format_start_report(report);
  std::string_view rest = text;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd, rest.data(), rest.size());
    // A signal before anything was written is no failure; other errors end the loop, and the close
    // below still gives the reader its end of file.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  ::close(fd);
}

}  // namespace music
