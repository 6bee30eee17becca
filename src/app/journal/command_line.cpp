// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/journal/command_line.h"

#include <charconv>

namespace corvalet::app::journal {
namespace {

// How `allowed` lists `option`: not at all, alone, or with "=" after it.
enum class Listed { No, Alone, WithValue };

// Compares whole words of the space-separated list, so a shortened option never matches. With
// "--since= --raw" allowed, "--since" gives WithValue, "--raw" gives Alone and "--s" gives No. An
// empty list allows nothing.
Listed listed(std::string_view allowed, std::string_view option) {
  std::size_t start = 0;
  while (start < allowed.size()) {
    std::size_t end = allowed.find(' ', start);
    if (end == std::string_view::npos) end = allowed.size();
    std::string_view one = allowed.substr(start, end - start);
    const bool with_value = one.ends_with('=');
    if (with_value) one.remove_suffix(1);
    if (one == option) return with_value ? Listed::WithValue : Listed::Alone;
    start = end + 1;
  }
  return Listed::No;
}

bool all_digits(std::string_view text) {
  // The loop below would let an empty text through.
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::optional<std::string> CommandLine::option(std::string_view name) const {
  const auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

CommandLine parse_command_line(const std::vector<std::string>& args, std::string_view allowed) {
  CommandLine line;
  bool options_end = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options_end || !arg.starts_with("--")) {
      line.words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      // Only the first "--" is dropped; a later one is a word like everything else after it.
      options_end = true;
      continue;
    }
    std::string name = arg;
    std::optional<std::string> value;
    // The first "=" splits name from value, so a value may hold further ones. "--since=" has a
    // value, the empty one, and does not reach for the next argument.
    if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    const Listed how = listed(allowed, name);
    if (how == Listed::No) throw UsageError("no option " + name + " here");
    if (how == Listed::WithValue) {
      if (!value) {
        if (i + 1 == args.size()) throw UsageError(name + " needs a value");
        // The next argument is the value whatever it looks like, even with "--" in front; moving i
        // keeps it from being read again.
        value = args[++i];
      }
    } else if (value) {
      throw UsageError(name + " takes no value");
    }
    // An option given twice keeps its last value. One that takes no value is stored as an empty
    // text, which has() still finds.
    line.options[name] = value.value_or("");
  }
  return line;
}

std::int64_t entry_number(std::string_view text) {
  std::int64_t number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars takes a minus sign and stops quietly at the first character that is no digit, so
  // the digits are checked separately: "-5" and "12x" are refused. Its error code catches a number
  // too large for 64 bits.
  if (!all_digits(text) || ec != std::errc{} || end != text.data() + text.size() || number < 1) {
    throw UsageError("\"" + std::string(text) + "\" is not an entry number");
  }
  return number;
}

std::string date_prefix(std::string_view text) {
  // Each length test comes before the look at those characters, which keeps the indexes in range.
  // "2026-1" has a year but neither length 4 nor a full month, so it is refused.
  const bool year = text.size() >= 4 && all_digits(text.substr(0, 4));
  const bool month = text.size() >= 7 && text[4] == '-' && all_digits(text.substr(5, 2));
  const bool day = text.size() == 10 && text[7] == '-' && all_digits(text.substr(8, 2));
  if (year && (text.size() == 4 || (month && (text.size() == 7 || day)))) {
    return std::string(text);
  }
  throw UsageError("\"" + std::string(text) + "\" is not a date (YYYY, YYYY-MM or YYYY-MM-DD)");
}

}  // namespace corvalet::app::journal
