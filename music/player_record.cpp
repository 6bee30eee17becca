// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/player_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>

#include "music/proc_stat.h"
#include "platform/unique_fd.h"

namespace music {
namespace {

using corvalet::platform::UniqueFd;

// Turns a player's pid, start time and optional owner into one line of text and back, keeps that
// line in a file, and checks it against /proc. Writing goes through format_record to a temporary
// file that is then renamed over the old record; reading makes one bounded read and hands it to
// parse_record. What is read back is only a claim, since the process may have ended:
// record_names_our_player has to confirm it before the pid is taken for the player.
constexpr std::size_t kMaxOwnerBytes = 64;
// The longest line is 10 pid digits, 20 start time digits, two spaces, a 64-byte owner and a
// newline: 97 bytes, so one read of 128 holds it.
constexpr std::size_t kMaxRecordBytes = 64 + kMaxOwnerBytes;

// Moves `text` past the number it reads, so that calls in a row take successive fields: "412 9000
// app" gives 412 and leaves " 9000 app". A number too large for its type gives nullopt.
template <typename Number>
std::optional<Number> parse_number(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

}  // namespace

bool is_regular_file(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool valid_owner(std::string_view owner) {
  if (owner.empty() || owner.size() > kMaxOwnerBytes) return false;
  for (const char c : owner) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == ':' || c == '-';
    if (!word) return false;
  }
  return true;
}

std::string format_record(const PlayerRecord& record) {
  std::string text = std::to_string(record.pid) + " " + std::to_string(record.start_time_ticks);
  // An owner that breaks the rules is left out, since a space or newline in it would make a line
  // parse_record refuses.
  if (valid_owner(record.owner)) text += " " + record.owner;
  return text + "\n";
}

std::optional<PlayerRecord> parse_record(std::string_view text) {
  const auto pid = parse_number<pid_t>(text);
  const auto start = parse_number<std::uint64_t>(text);
  // To kill(), 0 and negative pids mean groups or every process, and 1 is init.
  if (!pid || !start || *pid <= 1) return std::nullopt;
  if (text.ends_with('\n')) text.remove_suffix(1);
  std::string owner;
  if (!text.empty()) {
    // "412 9000x" ends here: the start time must be followed by the line's end or a space.
    if (!text.starts_with(' ')) return std::nullopt;
    text.remove_prefix(1);
    if (!valid_owner(text)) return std::nullopt;
    owner = text;
  }
  return PlayerRecord{*pid, *start, std::move(owner)};
}

std::optional<PlayerRecord> read_record(const std::filesystem::path& file) {
  // Without blocking: a named pipe in its place would otherwise hold the
  // command, and the lock with it, until someone wrote to it.
  const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd || !is_regular_file(fd.get())) return std::nullopt;
  char buffer[kMaxRecordBytes];
  const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
  if (count <= 0) return std::nullopt;
  return parse_record(std::string_view(buffer, static_cast<std::size_t>(count)));
}

bool write_record(const std::filesystem::path& file, const PlayerRecord& record) {
  // In the same folder, so that the rename stays within one file system and replaces the record in
  // one step.
  std::filesystem::path temporary = file;
  temporary += ".new";
  ::unlink(temporary.c_str());
  {
    const UniqueFd fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd) return false;
    const std::string text = format_record(record);
    // A short write counts as failure; the old record is still untouched then.
    if (::write(fd.get(), text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      ::unlink(temporary.c_str());
      return false;
    }
  }
  return std::rename(temporary.c_str(), file.c_str()) == 0;
}

void remove_record(const std::filesystem::path& file) {
  ::unlink(file.c_str());
}

bool record_names_our_player(const PlayerRecord& record) {
  const auto stat = read_proc_stat(record.pid);
  if (!stat || !stat->alive()) return false;
  if (stat->start_time_ticks != record.start_time_ticks) return false;
  // The kernel keeps 15 characters of a name and "corvalet-player" has exactly 15; a longer name
  // would never match.
  if (stat->comm != kPlayerName) return false;
  const auto owner = process_owner(record.pid);
  return owner && *owner == ::getuid();
}

}  // namespace music
