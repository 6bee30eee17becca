// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Deals for a few clock readings, worked out apart from the program from the
// rules alone:
//   seed = low 16 bits of the clock's seconds;
//   each draw: state = state * 22695477 + 1 (mod 2^32), value = bits 16..30;
//   card = value % 44 + 1, kept when not drawn before, until all 44 are in;
//   element 0 is set aside, elements 1 to 13 go to positions A to M;
//   then 13 more draws, orientation = value % 2 + 1 (1 upright, 2 reversed).
// The tests read their expected cards here rather than asking the program.

#include <array>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

namespace corvalet::testing {

struct KnownDeal {
  std::int64_t clock_s = 0;
  std::array<std::int16_t, 13> cards{};
  std::array<std::int32_t, 13> orientations{};
  std::int16_t set_aside = 0;
};

inline constexpr std::array<KnownDeal, 5> kKnownDeals = {{
    {.clock_s = 0,
     .cards = {39, 43, 27, 35, 41, 34, 40, 36, 25, 19, 29, 8, 44},
     .orientations = {2, 2, 2, 1, 1, 1, 2, 1, 1, 2, 1, 2, 2},
     .set_aside = 1},
    {.clock_s = 1,
     .cards = {43, 27, 35, 41, 34, 40, 36, 25, 19, 29, 8, 44, 13},
     .orientations = {2, 2, 2, 1, 1, 1, 2, 1, 1, 2, 1, 2, 2},
     .set_aside = 39},
    {.clock_s = 65535,
     .cards = {35, 12, 24, 14, 13, 9, 41, 3, 29, 26, 8, 40, 4},
     .orientations = {2, 1, 1, 1, 2, 1, 2, 2, 2, 2, 1, 2, 2},
     .set_aside = 7},
    {.clock_s = 1000000,
     .cards = {5, 21, 23, 32, 24, 17, 34, 30, 42, 2, 22, 35, 9},
     .orientations = {2, 2, 2, 2, 1, 2, 1, 2, 1, 1, 1, 2, 2},
     .set_aside = 38},
    {.clock_s = 1700000000,
     .cards = {43, 31, 19, 8, 15, 23, 2, 26, 22, 18, 17, 20, 3},
     .orientations = {2, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 2, 1},
     .set_aside = 4},
}};

// How a test names a deal when it reports one.
inline void PrintTo(const KnownDeal& d, std::ostream* out) {
  *out << "the deal at clock " << d.clock_s;
}

// The deal for a clock of the table; a clock missing from it is a fault of the test.
inline const KnownDeal& known_deal(std::int64_t clock_s) {
  for (const KnownDeal& d : kKnownDeals)
    if (d.clock_s == clock_s) return d;
  throw std::out_of_range("no known deal for clock " + std::to_string(clock_s));
}

}  // namespace corvalet::testing
