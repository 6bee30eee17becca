// SPDX-License-Identifier: GPL-2.0-or-later
// Starting and stopping the one background player this user may have.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "music/player_record.h"
#include "music/unique_fd.h"

namespace music {

// Held while a command looks at or changes the record, so that two MUSIC
// commands at once cannot both start a player.
class ControlLock {
 public:
  static std::optional<ControlLock> acquire(const std::filesystem::path& dir, std::string& error);

 private:
  explicit ControlLock(UniqueFd fd) : fd_(std::move(fd)) {}
  UniqueFd fd_;
};

enum class StopOutcome { kNothingPlaying, kStopped };

// Ends the recorded player if, and only if, the record still names it; a
// stale record is removed without signalling anybody.
StopOutcome stop_recorded_player(const std::filesystem::path& record_file);

struct PlayerLaunch {
  std::filesystem::path player;  // the corvalet-player executable
  std::filesystem::path tune;
  std::filesystem::path soundfont;
};

// Spawns a detached player: own session, default signals, standard streams on
// /dev/null and nothing else open. Returns what identifies it.
std::optional<PlayerRecord> spawn_player(const PlayerLaunch& launch, std::string& error);

}  // namespace music
