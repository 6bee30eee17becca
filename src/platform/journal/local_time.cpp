// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/journal/local_time.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace corvalet::platform::journal {

// Breaks a count of seconds down in the system's time zone and prints it with that zone's offset
// from UTC; the clock function supplies such a count, real or frozen.
std::string local_time_text(std::int64_t seconds_since_1970) {
  const auto t = static_cast<std::time_t>(seconds_since_1970);
  std::tm local{};
  ::localtime_r(&t, &local);
  const long offset_min = local.tm_gmtoff / 60;
  // The sign is printed apart, so both parts come from the absolute value: -210 minutes gives 3
  // and 30, printed as -03:30.
  const long hours = std::labs(offset_min) / 60;
  const long minutes = std::labs(offset_min) % 60;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec, offset_min < 0 ? '-' : '+', hours, minutes);
  return text;
}

std::int64_t journal_clock_s(const std::optional<std::int64_t>& frozen_s) {
  if (frozen_s) return *frozen_s;
  return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace corvalet::platform::journal
