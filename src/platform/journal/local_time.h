// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The date and time an entry is kept, in the user's time zone.

#include <cstdint>
#include <optional>
#include <string>

namespace corvalet::platform::journal {

// ISO 8601 local time with the offset from UTC: "2026-12-26T10:32:01+01:00".
// Entries compare by it as text, day by day in the calendar the user had.
std::string local_time_text(std::int64_t seconds_since_1970);
// Now, or the frozen time the program runs on.
std::int64_t journal_clock_s(const std::optional<std::int64_t>& frozen_s);

}  // namespace corvalet::platform::journal
