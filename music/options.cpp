// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace music {
namespace {

// Turns the command's arguments into a MusicLine without touching anything outside it. Each
// argument is split at its slashes, each part is matched in upper case, and flags or the tune
// number are set as they are met. A bad part records an error but does not end the loop, so later
// flags still count. Rules about combinations are checked last, once every option has been seen.
std::string upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// "/Q/START:5" -> {"Q", "START:5"}; a leading word without a slash stays
// whole so it is reported rather than silently dropped.
std::vector<std::string_view> split_options(std::string_view arg) {
  std::vector<std::string_view> parts;
  if (!arg.starts_with('/')) {
    parts.push_back(arg);
    return parts;
  }
  while (!arg.empty()) {
    // Each round starts at a slash. Empty parts are kept, so "/Q//STOP" gives "Q", "" and "STOP",
    // and the empty one is refused as unknown.
    arg.remove_prefix(1);  // the slash
    const auto next = arg.find('/');
    parts.push_back(arg.substr(0, next));
    if (next == std::string_view::npos) break;
    arg.remove_prefix(next);
  }
  return parts;
}

}  // namespace

MusicLine parse_music_line(std::span<const std::string_view> args) {
  MusicLine line;
  auto refuse = [&line](LineError error, std::string message) {
    if (line.ok()) {  // keep the first reason; later ones are usually knock-on
      line.error = error;
      line.message = std::move(message);
    }
  };

  for (const std::string_view arg : args) {
    const bool slashed = arg.starts_with('/');
    for (const std::string_view part : split_options(arg)) {
      const std::string name = upper(part);
      if (!slashed) {
        refuse(LineError::UnknownOption, "options start with '/': " + std::string(part));
      } else if (name == "Q") {
        line.quiet = true;
      } else if (name == "STOP") {
        line.stop = true;
      } else if (name == "MINE") {
        line.mine = true;
      } else if (name == "?" || name == "HELP") {
        line.help = true;
      } else if (name.starts_with("START")) {
        // A view into name, so it is valid only within this round of the loop. Any word beginning
        // with START lands here, so /STARTX is a bad tune number rather than an unknown option.
        const std::string_view rest = std::string_view(name).substr(5);
        if (!rest.starts_with(':') || rest.size() == 1) {
          refuse(LineError::BadTuneNumber,
                 "expected /START:n with n from 1 to " + std::to_string(kTuneCount));
          continue;
        }
        const std::string_view digits = rest.substr(1);
        int tune = 0;
        const auto [end, status] =
            std::from_chars(digits.data(), digits.data() + digits.size(), tune);
        // The whole text must be consumed, so "5x" fails. A number too big for int still consumes
        // its digits and is reported below as an unknown tune. The isdigit test turns away "-3",
        // which from_chars would accept.
        if (end != digits.data() + digits.size() ||
            (status != std::errc() && status != std::errc::result_out_of_range) ||
            !std::isdigit(static_cast<unsigned char>(digits.front()))) {
          refuse(LineError::BadTuneNumber, "not a tune number: " + std::string(digits));
        } else if (status == std::errc::result_out_of_range || tune < 1 || tune > kTuneCount) {
          refuse(LineError::UnknownTune, "no tune " + std::string(digits) + "; tunes are 1 to " +
                                             std::to_string(kTuneCount));
        } else if (line.start_tune && *line.start_tune != tune) {
          refuse(LineError::TwoTunes, "only one /START:n at a time");
        } else {
          line.start_tune = tune;
        }
      } else {
        refuse(LineError::UnknownOption, "unknown option /" + std::string(part));
      }
    }
  }

  // These checks wait until the loop is over because options may come in any order.
  if (line.ok() && line.mine && (!line.stop || line.start_tune)) {
    refuse(LineError::MineWithoutStop, "/MINE goes with /STOP alone");
  }
  // /Q alone ends up here, while /? alone is a complete request.
  if (line.ok() && !line.stop && !line.start_tune && !line.help) {
    refuse(LineError::NothingToDo, "nothing to do: give /STOP or /START:n");
  }
  return line;
}

std::string_view usage_text() {
  // The tune range is spelled out in this text, so it has to change together with kTuneCount.
  return "usage: MUSIC [/Q] [/STOP [/MINE]] [/START:n]\n"
         "  /Q        quiet: print nothing but errors\n"
         "  /STOP     stop the tune that is playing\n"
         "  /MINE     with /STOP: only if it was started with this $CORVALET_MUSIC_OWNER\n"
         "  /START:n  play tune n (1 to 13) over and over in the background\n"
         "Options may come in any order and in any case.\n";
}

}  // namespace music
