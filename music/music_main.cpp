// SPDX-License-Identifier: GPL-2.0-or-later
// MUSIC: the card program's background music, driven by lines such as
// "MUSIC /Q /START:5" and "MUSIC /Q /STOP". Returns at once, once the player
// has said that it plays; the tune plays on in a detached corvalet-player.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "music/asker.h"
#include "music/locations.h"
#include "music/midi_length.h"
#include "music/options.h"
#include "music/player_control.h"
#include "music/runtime_dir.h"
#include "music/start_report.h"

namespace {

enum class Exit : int { Ok = 0, Failed = 1, BadLine = 2, UnknownTune = 3 };

// A tune shorter than this restarts so often that the player does little but
// loop, on the spot, at the cost of a good part of a core.
constexpr double kShortestTuneSeconds = 1.0;

// /Q keeps the normal output quiet, as quiet flags of other tools do; what
// went wrong still goes to stderr.
class Console {
 public:
  explicit Console(bool quiet) : quiet_(quiet) {}
  void say(const std::string& text) const {
    if (!quiet_) std::printf("%s\n", text.c_str());
  }
  void complain(const std::string& text) const {
    std::fprintf(stderr, "MUSIC: %s\n", text.c_str());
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

std::string seconds_text(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const music::MusicLine line = music::parse_music_line(args);
  const Console console(line.quiet);

  if (!line.ok()) {
    console.complain(line.message);
    console.usage(stderr);
    return finish(line.error == music::LineError::UnknownTune ? Exit::UnknownTune : Exit::BadLine);
  }
  if (line.help) {
    console.usage(stdout);
    if (!line.stop && !line.start_tune) return finish(Exit::Ok);
  }

  // Which program asks: a launcher sets it for its program, and stops at its
  // end only the music that program started.
  std::optional<std::string> owner;
  if (const char* given = std::getenv("CORVALET_MUSIC_OWNER"); given && *given) {
    if (music::valid_owner(given)) owner = given;
  }
  if (line.mine && !owner) {
    console.complain("/MINE needs $CORVALET_MUSIC_OWNER, one word of letters, digits and . _ : -");
    return finish(Exit::BadLine);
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
      return finish(Exit::UnknownTune);
    }
    if (length->frame_timed) {
      console.complain(tune->string() +
                       " is timed in SMPTE frames, which the player cannot play; save it timed in "
                       "beats (ticks per quarter note)");
      return finish(Exit::UnknownTune);
    }
    if (length->seconds < kShortestTuneSeconds) {
      console.complain(tune->string() + " plays for " + seconds_text(length->seconds) +
                       " s; a tune must play for at least 1 s, or it would loop on the spot");
      return finish(Exit::UnknownTune);
    }
    const auto soundfont = music::find_soundfont(std::getenv("CORVALET_SOUNDFONT"), error);
    if (!soundfont) {
      console.complain(error);
      return finish(Exit::Failed);
    }
    const auto audio_file = music::audio_file(std::getenv("CORVALET_AUDIO_FILE"), error);
    if (!error.empty()) {
      console.complain(error);
      return finish(Exit::Failed);
    }
    launch = {exe_dir / music::kPlayerName, *tune, *soundfont, audio_file};
    if (::access(launch.player.c_str(), X_OK) != 0) {
      console.complain("no player program at " + launch.player.string());
      return finish(Exit::Failed);
    }
  }

  const auto dir = music::private_runtime_dir(error);
  if (!dir) {
    console.complain(error);
    return finish(Exit::Failed);
  }
  const auto lock = music::ControlLock::acquire(*dir, error);
  if (!lock) {
    console.complain(error);
    return finish(Exit::Failed);
  }
  const auto record_file = *dir / music::kRecordFileName;

  // /START replaces a playing tune, so it stops one too.
  const auto stopped = music::stop_recorded_player(record_file, line.mine ? owner : std::nullopt);
  if (line.stop && !line.start_tune) {
    switch (stopped) {
      case music::StopOutcome::Stopped:
        console.say("Music stopped.");
        break;
      case music::StopOutcome::NotMine:
        console.say("The music playing was started by another program; it plays on.");
        break;
      case music::StopOutcome::NothingPlaying:
        console.say("No music playing.");
        break;
    }
  }
  if (!line.start_tune) return finish(Exit::Ok);

  const auto asker = music::find_asker();
  launch.watch_fd = asker ? asker->pidfd.get() : -1;
  auto spawned = music::spawn_player(launch, error);
  if (!spawned) {
    console.complain(error);
    return finish(Exit::Failed);
  }
  spawned->record.owner = owner.value_or("");
  const pid_t pid = spawned->record.pid;
  // Recorded before it is heard from, so that even a MUSIC ended while it
  // waits leaves a player that the next command can stop.
  if (!music::write_record(record_file, spawned->record)) {
    music::discard_spawned_player(pid);
    console.complain("cannot record the player in " + dir->string());
    return finish(Exit::Failed);
  }
  const auto heard = music::await_start_report(spawned->report.get(), music::kReportWait);
  switch (heard.answer) {
    case music::StartAnswer::Playing:
      console.say("Playing tune " + std::to_string(*line.start_tune) + ".");
      return finish(Exit::Ok);
    case music::StartAnswer::NoAnswer:
      // Slow to load, not known to fail: it is recorded, so it can be stopped.
      console.say("Tune " + std::to_string(*line.start_tune) + " is still starting.");
      return finish(Exit::Ok);
    case music::StartAnswer::Failed:
    case music::StartAnswer::Ended:
      break;
  }
  music::discard_spawned_player(pid);
  music::remove_record(record_file);
  // Under /Q a program is asking, most likely at every screen change: it
  // hears that there is no audio output once, not at every screen.
  if (line.quiet && asker && heard.answer == music::StartAnswer::Failed &&
      heard.failure.starts_with(music::kNoAudioOutput)) {
    const auto told_file = *dir / music::kToldFileName;
    const music::PlayerRecord told{asker->pid, asker->start_time_ticks, {}};
    if (music::read_record(told_file) == told) return finish(Exit::Failed);
    music::write_record(told_file, told);
  }
  console.complain(heard.answer == music::StartAnswer::Failed
                       ? heard.failure
                       : std::string("the player ended before it could play"));
  return finish(Exit::Failed);
}
