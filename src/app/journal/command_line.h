// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The words after a journal command's name: its options and the rest.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corvalet::app::journal {

// A command line the command cannot use; the message says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  std::map<std::string, std::string, std::less<>> options;  // "--since" -> "2026-12"
  std::vector<std::string> words;                           // everything else, in order

  bool has(std::string_view option) const { return options.find(option) != options.end(); }
  std::optional<std::string> option(std::string_view name) const;
};

// `allowed` lists the options the command takes, each with "=" after it
// when it takes a value ("--since= --raw"). "--" ends the options.
CommandLine parse_command_line(const std::vector<std::string>& args, std::string_view allowed);

// An entry's number as typed: a whole number from 1 on.
std::int64_t entry_number(std::string_view text);
// A local date as the filters take it: YYYY, YYYY-MM or YYYY-MM-DD.
std::string date_prefix(std::string_view text);

}  // namespace corvalet::app::journal
