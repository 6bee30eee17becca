// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What must hold for any command line the music program is handed. Returns an
// empty string when all is well, else what went wrong; the fuzzer runs it on
// every input it makes, the regression tests on every input that broke it.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "music/options.h"

namespace corvalet::reliability {

// The music program's command line. The bytes are split into arguments at
// spaces and NULs, as a shell would hand them over.

inline std::vector<std::string> split_arguments(std::string_view bytes) {
  std::vector<std::string> args;
  std::string current;
  for (char c : bytes) {
    if (c == ' ' || c == '\0') {
      if (!current.empty()) args.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) args.push_back(std::move(current));
  return args;
}

inline std::string check_music_line(std::string_view bytes) {
  const auto args = split_arguments(bytes);
  const std::vector<std::string_view> views(args.begin(), args.end());
  const music::MusicLine line = music::parse_music_line(views);
  if (line.ok() != (line.error == music::LineError::None)) return "ok() and the error disagree";
  if (line.ok() != line.message.empty())
    return "a refused line without a reason, or a reason for a good one";
  if (line.ok() && !line.stop && !line.start_tune && !line.help)
    return "a good line that does nothing";
  if (line.ok() && line.mine && (!line.stop || line.start_tune))
    return "a /MINE that narrows no stop";
  if (line.start_tune && (*line.start_tune < 1 || *line.start_tune > music::kTuneCount))
    return "a tune outside 1.." + std::to_string(music::kTuneCount);

  // Options are case-insensitive: the same line in capitals reads the same.
  std::vector<std::string> upper = args;
  for (auto& a : upper)
    for (auto& c : a)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const std::vector<std::string_view> upper_views(upper.begin(), upper.end());
  const music::MusicLine shouted = music::parse_music_line(upper_views);
  if (shouted.error != line.error || shouted.quiet != line.quiet || shouted.stop != line.stop ||
      shouted.mine != line.mine || shouted.help != line.help ||
      shouted.start_tune != line.start_tune)
    return "the line reads differently in capitals";

  // /Q counts however the rest of the line reads.
  for (const auto& a : upper) {
    if (!a.starts_with('/')) continue;
    std::string_view rest(a);
    while (!rest.empty()) {
      rest.remove_prefix(1);
      const std::string_view part = rest.substr(0, rest.find('/'));
      if (part == "Q" && !line.quiet) return "a /Q that was not honoured";
      rest.remove_prefix(part.size());
    }
  }

  // Options run together read as the same options apart.
  if (!args.empty() && std::all_of(args.begin(), args.end(),
                                   [](const std::string& a) { return a.starts_with('/'); })) {
    std::string joined;
    for (const auto& a : args) joined += a;
    const std::string_view one[] = {joined};
    const music::MusicLine together = music::parse_music_line(one);
    if (together.error != line.error || together.quiet != line.quiet ||
        together.stop != line.stop || together.mine != line.mine || together.help != line.help ||
        together.start_tune != line.start_tune)
      return "options run together read differently from the same options apart";
  }
  return {};
}

}  // namespace corvalet::reliability
