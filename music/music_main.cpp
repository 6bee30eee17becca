// SPDX-License-Identifier: GPL-2.0-or-later
// MUSIC: the card program's background music, driven by lines such as
// "MUSIC /Q /START:5" and "MUSIC /Q /STOP". Returns at once; the tune plays
// on in a detached corvalet-player.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "music/locations.h"
#include "music/midi_length.h"
#include "music/options.h"
#include "music/player_control.h"
#include "music/runtime_dir.h"

namespace {

enum class Exit : int { kOk = 0, kFailed = 1, kBadLine = 2, kUnknownTune = 3 };

class Console {
 public:
  explicit Console(bool quiet) : quiet_(quiet) {}
  void say(const std::string& text) const {
    if (!quiet_) std::printf("%s\n", text.c_str());
  }
  void complain(const std::string& text) const {
    if (!quiet_) std::fprintf(stderr, "MUSIC: %s\n", text.c_str());
  }
  void usage(std::FILE* stream) const {
    const std::string_view text = music::usage_text();
    if (!quiet_) std::fwrite(text.data(), 1, text.size(), stream);
  }

 private:
  bool quiet_ = false;
};

int finish(Exit code) {
  return static_cast<int>(code);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const music::MusicLine line = music::parse_music_line(args);
  const Console console(line.quiet);

  if (!line.ok()) {
    console.complain(line.message);
    console.usage(stderr);
    return finish(line.error == music::LineError::kUnknownTune ? Exit::kUnknownTune
                                                               : Exit::kBadLine);
  }
  if (line.help) {
    console.usage(stdout);
    if (!line.stop && !line.start_tune) return finish(Exit::kOk);
  }

  // Everything a start needs is checked before the playing tune is touched,
  // so a line that cannot be carried out changes nothing.
  std::string error;
  music::PlayerLaunch launch;
  if (line.start_tune) {
    const auto exe_dir = music::executable_dir();
    const auto tune = music::find_tune(*line.start_tune, music::installed_tunes_dir(exe_dir),
                                       std::getenv("CORVALET_TUNES"), error);
    const auto length = tune ? music::midi_file_length(*tune, error) : std::nullopt;
    if (!length) {
      console.complain(error);
      return finish(Exit::kUnknownTune);
    }
    if (length->ticks == 0) {  // would loop on the spot, endlessly
      console.complain(tune->string() + " has nothing to play");
      return finish(Exit::kUnknownTune);
    }
    const auto soundfont = music::find_soundfont(std::getenv("CORVALET_SOUNDFONT"), error);
    if (!soundfont) {
      console.complain(error);
      return finish(Exit::kFailed);
    }
    launch = {exe_dir / music::kPlayerName, *tune, *soundfont};
    if (::access(launch.player.c_str(), X_OK) != 0) {
      console.complain("no player program at " + launch.player.string());
      return finish(Exit::kFailed);
    }
  }

  const auto dir = music::private_runtime_dir(error);
  if (!dir) {
    console.complain(error);
    return finish(Exit::kFailed);
  }
  const auto lock = music::ControlLock::acquire(*dir, error);
  if (!lock) {
    console.complain(error);
    return finish(Exit::kFailed);
  }
  const auto record_file = *dir / music::kRecordFileName;

  // /START replaces a playing tune, so it stops one too.
  const auto stopped = music::stop_recorded_player(record_file);
  if (line.stop && !line.start_tune) {
    console.say(stopped == music::StopOutcome::kStopped ? "Music stopped." : "No music playing.");
  }
  if (!line.start_tune) return finish(Exit::kOk);

  const auto record = music::spawn_player(launch, error);
  if (!record) {
    console.complain(error);
    return finish(Exit::kFailed);
  }
  if (!music::write_record(record_file, *record)) {
    // Unrecorded, it could never be stopped. Still our unreaped child, so the
    // pid cannot have been reused.
    ::kill(record->pid, SIGKILL);
    console.complain("cannot record the player in " + dir->string());
    return finish(Exit::kFailed);
  }
  console.say("Playing tune " + std::to_string(*line.start_tune) + ".");
  return finish(Exit::kOk);
}
