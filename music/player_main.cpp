// SPDX-License-Identifier: GPL-2.0-or-later
// corvalet-player TUNE SOUNDFONT [REPORT_FD]: loops one tune on the desktop's
// audio until it is sent SIGTERM. Started only by MUSIC, which records and
// stops it, and which waits on REPORT_FD to hear that the tune is playing or
// why it cannot be.
//
// SIGTERM keeps its default action on purpose: the player has nothing to save,
// and the audio server drops the stream of a process that has gone, so it
// ends at once at any moment, even while starting. A tidy teardown would
// instead wait for the audio thread to finish writing a full device buffer.
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <string>
#include <string_view>

#include "music/audio_output.h"
#include "music/start_report.h"
#include "music/tune_synth.h"

namespace {

constexpr int kUsageExit = 2;
constexpr int kBrokenExit = 1;

void close_range_from(unsigned first, unsigned last) {
  if (first > last) return;
#ifdef SYS_close_range
  if (::syscall(SYS_close_range, first, last, 0U) == 0) return;
#endif
  for (unsigned fd = first; fd <= last && fd < 1024; ++fd) ::close(static_cast<int>(fd));
}

// Everything but the standard streams and the report pipe.
void close_inherited_descriptors(int keep) {
  if (keep < 0) {
    close_range_from(3, UINT_MAX);
    return;
  }
  close_range_from(3, static_cast<unsigned>(keep) - 1);
  close_range_from(static_cast<unsigned>(keep) + 1, UINT_MAX);
}

int parse_report_fd(std::string_view text) {
  int fd = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
  if (error != std::errc() || end != text.data() + text.size() || fd <= STDERR_FILENO) return -1;
  return fd;
}

int fail(int report_fd, std::string why) {
  music::send_start_report(report_fd, {false, std::move(why)});
  return kBrokenExit;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return kUsageExit;
  const int report_fd = argc == 4 ? parse_report_fd(argv[3]) : -1;
  if (argc == 4 && report_fd < 0) return kUsageExit;
  close_inherited_descriptors(report_fd);
  // A MUSIC that has stopped waiting must not end the player through the pipe.
  ::signal(SIGPIPE, SIG_IGN);
  if (::chdir("/") != 0) return fail(report_fd, "cannot work from /");  // never hold a folder busy

  music::silence_synth_log();
  music::TuneSynth tune;
  std::string error;
  if (!music::load_tune(tune, music::make_tune_settings(), argv[1], argv[2], music::kLoopForever,
                        error)) {
    return fail(report_fd, error);
  }
  const music::FluidAudioDriver audio =
      music::open_audio_output(tune.settings.get(), tune.synth.get(), error);
  if (!audio) return fail(report_fd, "no audio output: " + error);
  if (fluid_player_play(tune.player.get()) != FLUID_OK) {
    return fail(report_fd, "cannot play " + std::string(argv[1]));
  }
  music::send_start_report(report_fd, {true, {}});
  fluid_player_join(tune.player.get());  // returns only if the tune cannot go on
  return 0;
}
