// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/proc_stat.h"

#include <sys/stat.h>

#include <charconv>
#include <fstream>
#include <iterator>

namespace music {
namespace {

// Picks a process's name, state, parent, group and start time out of /proc/<pid>/stat.
// read_proc_stat fetches the text, parse_proc_stat walks its fields by number, and whole_number
// converts a field, refusing one that is only partly a number. process_owner works apart from
// these and asks who owns the process's folder. A process that has gone comes out as nullopt from
// both readers.
template <typename Number>
bool whole_number(std::string_view word, Number& value) {
  const auto [ptr, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && ptr == word.data() + word.size();
}

}  // namespace

std::optional<ProcStat> parse_proc_stat(std::string_view line) {
  const auto open = line.find('(');
  const auto close = line.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return std::nullopt;
  }
  ProcStat stat;
  stat.comm = std::string(line.substr(open + 1, close - open - 1));

  // After the name: field 3 is the state, 4 the parent, 5 the process group,
  // 22 the start time.
  std::string_view rest = line.substr(close + 1);
  // The pid and the name are fields 1 and 2, so the next word counts as 3. In "7 (a b) c) S 1 7"
  // the name is "a b) c", S is the state, 1 the parent and 7 the group.
  int field = 2;
  while (!rest.empty()) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.empty()) break;
    const auto end = rest.find(' ');
    const std::string_view word = rest.substr(0, end);
    ++field;
    if (field == 3) {
      if (word.size() != 1) return std::nullopt;
      stat.state = word.front();
    } else if (field == 4 && !whole_number(word, stat.parent)) {
      return std::nullopt;
    } else if (field == 5 && !whole_number(word, stat.group)) {
      return std::nullopt;
    } else if (field == 22) {
      if (!whole_number(word, stat.start_time_ticks)) return std::nullopt;
      return stat;
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end);
  }
  // The line ended before field 22; without a start time the rest is not handed out.
  return std::nullopt;
}

std::optional<ProcStat> read_proc_stat(pid_t pid) {
  if (pid <= 0) return std::nullopt;
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  if (!in) return std::nullopt;
  const std::string line{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return parse_proc_stat(line);
}

std::optional<uid_t> process_owner(pid_t pid) {
  struct stat info {};
  if (pid <= 0 || ::stat(("/proc/" + std::to_string(pid)).c_str(), &info) != 0) {
    return std::nullopt;
  }
  return info.st_uid;
}

}  // namespace music
