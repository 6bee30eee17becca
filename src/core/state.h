// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program-wide variables, under their own names so the code reads next to
// the behaviour it implements. All start at 0.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corvalet {

inline constexpr int kPositions = 13;

struct State {
  std::int32_t opt = 0;                                // spread code: keyboard 1..11, mouse 23..33
  std::int32_t pattern = 0;                            // layout code 1..11
  std::array<std::int16_t, kPositions> CardNumberN{};  // CardNumber1..13
  std::array<std::int32_t, kPositions> P{};            // P1..P13: 1 upright, 2 reversed
  std::int32_t CardNo = 0;                             // card on display
  std::int32_t Positive = 0;                           // 1 upright, 2 reversed, 3 both texts
  std::int16_t CardNumber = 0;                         // `CardNumberN`: the card being printed
  std::int32_t SendBack = 0;                           // print code of the last request
  std::int16_t CurKey = 0;
  std::int32_t mouseyn = 0;  // 1 mouse mode, 2 keyboard mode
  std::int32_t Music = 0;    // 10: no music
  // Mouse menus.
  std::int16_t choice = 0;
  std::int16_t count = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  // Manual lookup.
  std::int16_t card_number = 0;
  std::string input_string;  // last confirmed entry, at most two digits
  // The card back, loaded once and kept for the whole run.
  std::vector<std::uint8_t> buffer2;
  // The mouse menus act on each press of the button once: the last press acted on.
  std::uint32_t presses_handled = 0;
};

}  // namespace corvalet
