// SPDX-License-Identifier: GPL-2.0-or-later
// The note MUSIC leaves of the player it started: its pid and its start time,
// and which program asked for it. The pair names one process for the life of
// the machine, so a record left behind after the player ended can never be
// mistaken for a later process.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace music {

inline constexpr std::string_view kPlayerName = "corvalet-player";  // also its comm
inline constexpr std::string_view kRecordFileName = "corvalet-music.pid";
inline constexpr std::string_view kLockFileName = "corvalet-music.lock";
// The program last told that there is no audio output, in the record's
// form (pid and start time, no owner): a program whose every screen change
// starts a tune is told once per run, not at each screen.
inline constexpr std::string_view kToldFileName = "corvalet-music.told";

struct PlayerRecord {
  pid_t pid = 0;
  std::uint64_t start_time_ticks = 0;
  // $CORVALET_MUSIC_OWNER of the /START that began it, so that a launcher
  // stops only the music its own program started; empty when none was set.
  std::string owner;

  bool operator==(const PlayerRecord&) const = default;
};

// An owner is one word of letters, digits and . _ : - of at most 64 characters.
bool valid_owner(std::string_view owner);

std::string format_record(const PlayerRecord& record);
std::optional<PlayerRecord> parse_record(std::string_view text);

// True when the open descriptor is a plain file, not a pipe, device or folder.
bool is_regular_file(int fd);

// Reads and writes the record without following symlinks; writes replace the
// file whole, so a reader never sees half a record.
std::optional<PlayerRecord> read_record(const std::filesystem::path& file);
bool write_record(const std::filesystem::path& file, const PlayerRecord& record);
void remove_record(const std::filesystem::path& file);

// True only if the process is alive, is ours, runs the player and started
// when the record says.
bool record_names_our_player(const PlayerRecord& record);

}  // namespace music
