// SPDX-License-Identifier: GPL-2.0-or-later
// Starting and stopping the one background player this user may have.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "music/player_record.h"
#include "music/start_report.h"
#include "platform/unique_fd.h"

namespace music {

using corvalet::platform::UniqueFd;

// Held while a command looks at or changes the record, so that two MUSIC
// commands at once cannot both start a player.
class ControlLock {
 public:
  static std::optional<ControlLock> acquire(const std::filesystem::path& dir, std::string& error);

 private:
  explicit ControlLock(UniqueFd fd) : fd_(std::move(fd)) {}
  UniqueFd fd_;
};

enum class StopOutcome { NothingPlaying, Stopped, NotMine };

// Ends the recorded player if, and only if, the record still names it and,
// when `owner` is given, the player was started for that owner (else
// NotMine, and it plays on); a stale record is removed without signalling
// anybody.
StopOutcome stop_recorded_player(const std::filesystem::path& record_file,
                                 const std::optional<std::string>& owner = std::nullopt);

struct PlayerLaunch {
  std::filesystem::path player;  // the corvalet-player executable
  std::filesystem::path tune;
  std::filesystem::path soundfont;
  // Replaces $CORVALET_AUDIO_FILE for the player, which works from the root folder.
  std::optional<std::filesystem::path> audio_file;
  // The asking program's pidfd (asker.h): the player ends when it has ended.
  // -1: the player plays until it is stopped.
  int watch_fd = -1;
};

struct SpawnedPlayer {
  PlayerRecord record;
  UniqueFd report;  // where the player says whether it plays (start_report.h)
};

// Spawns a detached player: own session, default signals, standard streams on
// /dev/null and nothing else open but the report pipe and the watched
// program's pidfd. Returns what identifies it.
std::optional<SpawnedPlayer> spawn_player(const PlayerLaunch& launch, std::string& error);

enum class StartAnswer {
  Playing,
  Failed,    // the player said why; see the failure
  Ended,     // the player ended without a word
  NoAnswer,  // still starting when the wait ran out
};

struct AwaitedReport {
  StartAnswer answer = StartAnswer::NoAnswer;
  std::string failure;
};

// Waits at most `limit` for the player's report (start_report.h) on `fd`.
AwaitedReport await_start_report(int fd, std::chrono::milliseconds limit);

// Ends and reaps a player this process spawned and has not reaped: its pid
// cannot have been reused.
void discard_spawned_player(pid_t pid);

}  // namespace music
