// SPDX-License-Identifier: GPL-2.0-or-later
// corvalet-player TUNE SOUNDFONT: loops one tune on the desktop's audio until
// it is sent SIGTERM. Started only by MUSIC, which records and stops it.
//
// SIGTERM keeps its default action on purpose: the player has nothing to save,
// and the audio server drops the stream of a process that has gone, so it
// ends at once at any moment, even while starting. A tidy teardown would
// instead wait for the audio thread to finish writing a full device buffer.
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "music/audio_output.h"
#include "music/tune_synth.h"

namespace {

constexpr int kUsageExit = 2;
constexpr int kBrokenExit = 1;

void close_inherited_descriptors() {
#ifdef SYS_close_range
  if (::syscall(SYS_close_range, 3U, UINT_MAX, 0U) == 0) return;
#endif
  for (int fd = 3; fd < 1024; ++fd) ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return kUsageExit;
  close_inherited_descriptors();
  if (::chdir("/") != 0) return kBrokenExit;  // never hold a folder busy

  music::silence_synth_log();
  music::TuneSynth tune;
  std::string error;
  if (!music::load_tune(tune, music::make_tune_settings(), argv[1], argv[2], music::kLoopForever,
                        error)) {
    return kBrokenExit;
  }
  const music::FluidAudioDriver audio =
      music::open_audio_output(tune.settings.get(), tune.synth.get());
  if (!audio) return 0;  // no sound device: nothing to play on, and no one to tell
  if (fluid_player_play(tune.player.get()) != FLUID_OK) return kBrokenExit;
  fluid_player_join(tune.player.get());  // returns only if the tune cannot go on
  return 0;
}
