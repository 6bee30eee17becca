// SPDX-License-Identifier: GPL-2.0-or-later
// corvalet-player TUNE SOUNDFONT [REPORT_FD [WATCH_FD]]: loops one tune on
// the desktop's audio until it is sent SIGTERM, or until the program whose
// pidfd WATCH_FD is has ended. Started only by MUSIC, which records and stops
// it, which waits on REPORT_FD to hear that the tune is playing or why it
// cannot be, and which hands it the asking program to watch (asker.h).
//
// SIGTERM ends the player at once, at any moment, even while starting: the
// player has nothing to save, the audio server drops the stream of a process
// that has gone, and a tidy teardown would wait for the audio thread to
// finish writing a full device buffer. Only a player that writes a sound file
// ends tidily, so that the file's header gets its length: once its output is
// open, the signal wakes the main loop instead.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <csignal>
#include <initializer_list>
#include <string>
#include <string_view>

#include "music/audio_output.h"
#include "music/start_report.h"
#include "music/tune_synth.h"
#include "platform/unique_fd.h"

namespace {

using corvalet::platform::UniqueFd;

constexpr int kUsageExit = 2;
constexpr int kBrokenExit = 1;
constexpr int kStoppedExit = 0;
// How often the loop looks whether the tune can still go on; any stop or the
// watched program's end wakes it at once.
constexpr int kStatusLook_ms = 1000;

volatile std::sig_atomic_t g_wake_fd = -1;

void on_terminate(int) {
  const int fd = g_wake_fd;
  if (fd < 0) ::_exit(kStoppedExit);
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
}

void close_range_from(unsigned first, unsigned last) {
  if (first > last) return;
#ifdef SYS_close_range
  if (::syscall(SYS_close_range, first, last, 0U) == 0) return;
#endif
  for (unsigned fd = first; fd <= last && fd < 1024; ++fd) ::close(static_cast<int>(fd));
}

// Everything but the standard streams and `keep`, in rising order (-1: none).
void close_inherited_descriptors(std::initializer_list<int> keep) {
  unsigned next = 3;
  for (const int fd : keep) {
    if (fd < 0) continue;
    close_range_from(next, static_cast<unsigned>(fd) - 1);
    next = static_cast<unsigned>(fd) + 1;
  }
  close_range_from(next, UINT_MAX);
}

int parse_fd(std::string_view text, int above) {
  int fd = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
  if (error != std::errc() || end != text.data() + text.size() || fd <= above) return -1;
  return fd;
}

int fail(int report_fd, std::string why) {
  music::send_start_report(report_fd, {false, std::move(why)});
  return kBrokenExit;
}

enum class End { Stopped, WatchedEnded, TuneEnded };

End play_until_end(fluid_player_t* player, int wake_fd, int watch_fd) {
  pollfd watched[] = {{wake_fd, POLLIN, 0}, {watch_fd, POLLIN, 0}};  // poll skips a -1
  while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) {
    if (::poll(watched, 2, kStatusLook_ms) <= 0) continue;
    if (watched[0].revents != 0) return End::Stopped;
    if (watched[1].revents != 0) return End::WatchedEnded;
  }
  return End::TuneEnded;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) return kUsageExit;
  const int report_fd = argc >= 4 ? parse_fd(argv[3], STDERR_FILENO) : -1;
  const int watch_fd = argc == 5 ? parse_fd(argv[4], report_fd) : -1;
  if ((argc >= 4 && report_fd < 0) || (argc == 5 && watch_fd < 0)) return kUsageExit;
  close_inherited_descriptors({report_fd, watch_fd});
  // A MUSIC that has stopped waiting must not end the player through the pipe.
  ::signal(SIGPIPE, SIG_IGN);
  int wake[2] = {-1, -1};
  if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) return fail(report_fd, "cannot make a pipe");
  const UniqueFd wake_read(wake[0]);
  const UniqueFd wake_write(wake[1]);
  struct sigaction action {};
  action.sa_handler = &on_terminate;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGTERM, &action, nullptr);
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
  if (!audio) return fail(report_fd, std::string(music::kNoAudioOutput) + error);
  const bool writes_file = fluid_settings_str_equal(tune.settings.get(), "audio.driver", "file");
  if (writes_file) g_wake_fd = wake_write.get();
  if (fluid_player_play(tune.player.get()) != FLUID_OK) {
    return fail(report_fd, "cannot play " + std::string(argv[1]));
  }
  music::send_start_report(report_fd, {true, {}});
  const End end = play_until_end(tune.player.get(), wake_read.get(), watch_fd);
  if (!writes_file) ::_exit(kStoppedExit);
  // The output is closed first (it is declared last): the file's header gets its length.
  return end == End::TuneEnded ? kBrokenExit : kStoppedExit;
}
