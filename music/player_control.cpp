// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/player_control.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

#include "music/proc_stat.h"
#include "music/start_report.h"

extern char** environ;

namespace music {
namespace {

using namespace std::chrono_literals;

// The player leaves at once on SIGTERM; these only bound a stuck one, and keep
// MUSIC well inside its promise to return quickly. The lock may be held by a
// /START that waits for its player's report.
constexpr auto kLockWait = kReportWait + 500ms;
// A player writing a sound file closes it first, which takes up to one
// period of its output (player_main.cpp).
constexpr int kTerminateGraceMs = 300;
constexpr int kKillGraceMs = 40;

bool wait_for_exit_pidfd(int pidfd, int timeout_ms) {
  pollfd entry{pidfd, POLLIN, 0};
  while (true) {
    const int ready = ::poll(&entry, 1, timeout_ms);
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

bool wait_for_exit_polling(pid_t pid, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < deadline) {
    const auto stat = read_proc_stat(pid);
    if (!stat || !stat->alive()) return true;
    std::this_thread::sleep_for(2ms);
  }
  return false;
}

// A pidfd pins the process, so once it is verified no later process that
// takes the same pid can receive the signal.
void end_process(const PlayerRecord& record) {
  const UniqueFd pidfd(static_cast<int>(::syscall(SYS_pidfd_open, record.pid, 0)));
  if (!pidfd && errno == ESRCH) return;
  if (!record_names_our_player(record)) return;

  if (pidfd) {
    if (::syscall(SYS_pidfd_send_signal, pidfd.get(), SIGTERM, nullptr, 0) != 0) return;
    if (wait_for_exit_pidfd(pidfd.get(), kTerminateGraceMs)) return;
    ::syscall(SYS_pidfd_send_signal, pidfd.get(), SIGKILL, nullptr, 0);
    wait_for_exit_pidfd(pidfd.get(), kKillGraceMs);
    return;
  }
  // Kernels before 5.3: check and signal as close together as we can.
  if (::kill(record.pid, SIGTERM) != 0) return;
  if (wait_for_exit_polling(record.pid, kTerminateGraceMs)) return;
  if (record_names_our_player(record)) ::kill(record.pid, SIGKILL);
  wait_for_exit_polling(record.pid, kKillGraceMs);
}

class SpawnActions {
 public:
  SpawnActions() { ::posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

class SpawnAttributes {
 public:
  SpawnAttributes() { ::posix_spawnattr_init(&attributes_); }
  ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  posix_spawnattr_t* get() { return &attributes_; }

 private:
  posix_spawnattr_t attributes_{};
};

}  // namespace

std::optional<ControlLock> ControlLock::acquire(const std::filesystem::path& dir,
                                                std::string& error) {
  const std::filesystem::path file = dir / kLockFileName;
  UniqueFd fd(::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  if (!fd) {
    error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (!is_regular_file(fd.get())) {
    error = file.string() + " is not a plain file; refusing to use it";
    return std::nullopt;
  }
  const auto deadline = std::chrono::steady_clock::now() + kLockWait;
  while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      error = "cannot lock " + file.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      error = "another MUSIC command is still busy";
      return std::nullopt;
    }
    std::this_thread::sleep_for(2ms);
  }
  return ControlLock(std::move(fd));
}

StopOutcome stop_recorded_player(const std::filesystem::path& record_file,
                                 const std::optional<std::string>& owner) {
  const auto record = read_record(record_file);
  std::error_code ignored;
  if (!record) {
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(record_file, ignored))) {
      remove_record(record_file);  // unreadable: of no use to anyone
    }
    return StopOutcome::NothingPlaying;
  }
  const bool ours = record_names_our_player(*record);
  if (ours && owner && record->owner != *owner) return StopOutcome::NotMine;
  if (ours) end_process(*record);
  remove_record(record_file);
  return ours ? StopOutcome::Stopped : StopOutcome::NothingPlaying;
}

std::optional<SpawnedPlayer> spawn_player(const PlayerLaunch& launch, std::string& error) {
  int ends[2] = {-1, -1};
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    error = std::string("cannot make a pipe for the player: ") + std::strerror(errno);
    return std::nullopt;
  }
  UniqueFd report(ends[0]);
  // Above the numbers they are given as, so that the dup2s below always copy
  // them and neither overwrites the other (a dup2 onto itself would keep
  // close-on-exec on older C libraries).
  UniqueFd write_end(ends[1]);
  UniqueFd given(::fcntl(write_end.get(), F_DUPFD_CLOEXEC, kWatchFd + 1));
  UniqueFd watched;
  if (given && launch.watch_fd >= 0)
    watched = UniqueFd(::fcntl(launch.watch_fd, F_DUPFD_CLOEXEC, kWatchFd + 1));
  if (!given || (launch.watch_fd >= 0 && !watched)) {
    error = std::string("cannot hand the player its descriptors: ") + std::strerror(errno);
    return std::nullopt;
  }
  write_end.reset();

  SpawnActions actions;
  ::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_adddup2(actions.get(), STDOUT_FILENO, STDERR_FILENO);
  ::posix_spawn_file_actions_adddup2(actions.get(), given.get(), kReportFd);
  if (watched) ::posix_spawn_file_actions_adddup2(actions.get(), watched.get(), kWatchFd);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  ::posix_spawn_file_actions_addclosefrom_np(actions.get(), (watched ? kWatchFd : kReportFd) + 1);
#endif  // otherwise the player closes them itself

  SpawnAttributes attributes;
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  ::posix_spawnattr_setsigmask(attributes.get(), &none);
  ::posix_spawnattr_setsigdefault(attributes.get(), &all);
  ::posix_spawnattr_setflags(attributes.get(),
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::string name(kPlayerName);
  std::string tune = launch.tune.string();
  std::string soundfont = launch.soundfont.string();
  std::string report_fd = std::to_string(kReportFd);
  std::string watch_fd = std::to_string(kWatchFd);
  char* argv[] = {name.data(),
                  tune.data(),
                  soundfont.data(),
                  report_fd.data(),
                  watched ? watch_fd.data() : nullptr,
                  nullptr};

  // The synthesiser library parallelises soundfont loading with OpenMP, which
  // would otherwise leave a thread per core idling in the player for good.
  std::vector<char*> env;
  bool threads_chosen = false;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    threads_chosen = threads_chosen || text.starts_with("OMP_NUM_THREADS=");
    if (launch.audio_file && text.starts_with("CORVALET_AUDIO_FILE=")) continue;
    env.push_back(*entry);
  }
  std::string one_thread = "OMP_NUM_THREADS=1";
  if (!threads_chosen) env.push_back(one_thread.data());
  std::string audio_file;
  if (launch.audio_file) {
    audio_file = "CORVALET_AUDIO_FILE=" + launch.audio_file->string();
    env.push_back(audio_file.data());
  }
  env.push_back(nullptr);

  pid_t pid = 0;
  const int status =
      ::posix_spawn(&pid, launch.player.c_str(), actions.get(), attributes.get(), argv, env.data());
  if (status != 0) {
    error = "cannot start " + launch.player.string() + ": " + std::strerror(status);
    return std::nullopt;
  }
  given.reset();  // so that the report pipe ends when the player does
  // Still our child here, so at worst a zombie: its stat is there to read.
  const auto stat = read_proc_stat(pid);
  if (!stat) {
    error = "the player vanished as it started";
    discard_spawned_player(pid);
    return std::nullopt;
  }
  return SpawnedPlayer{PlayerRecord{pid, stat->start_time_ticks, {}}, std::move(report)};
}

AwaitedReport await_start_report(int fd, std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + limit;
  std::string text;
  while (text.size() < kMaxReportBytes && !text.ends_with('\n')) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return {StartAnswer::NoAnswer, {}};
    pollfd entry{fd, POLLIN, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(left.count()) + 1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return {StartAnswer::Ended, {}};
    if (ready == 0) continue;  // the deadline check above ends the wait
    char buffer[256];
    const ssize_t count =
        ::read(fd, buffer, std::min(sizeof buffer, kMaxReportBytes - text.size()));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;  // the player closed its end
    text.append(buffer, static_cast<std::size_t>(count));
  }
  const auto report = parse_start_report(text);
  if (!report) return {StartAnswer::Ended, {}};
  if (report->playing) return {StartAnswer::Playing, {}};
  return {StartAnswer::Failed, report->failure};
}

void discard_spawned_player(pid_t pid) {
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace music
