// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program-wide variables, under their own names (docs/NAMES.md), so that
// every screen reads and writes them in the program's own terms. All start at 0.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corvalet {

inline constexpr int kPositions = 13;

struct State {
  std::int32_t opt = 0;      // spread code: keyboard 1..11, mouse 23..33
  std::int32_t pattern = 0;  // layout code 1..11
  // CardNumber1..CardNumber13: the card dealt to each position, element n-1 for
  // position n.
  std::array<std::int16_t, kPositions> CardNumberN{};
  std::array<std::int32_t, kPositions> P{};  // P1..P13: 1 upright, 2 reversed
  std::int32_t CardNo = 0;                   // card on display
  std::int32_t Positive = 0;                 // its orientation: 1, 2, or 3 for both texts
  std::int16_t CardNumber = 0;               // the card being printed
  std::int32_t SendBack = 0;                 // print code of the last print request
  std::int16_t CurKey = 0;                   // the last key Get_One_Char read, folded
  std::int32_t mouseyn = 0;                  // 1 mouse mode, 2 keyboard mode
  std::int32_t Music = 0;                    // 10: no music
  // Mouse menus.
  std::int16_t choice = 0;  // the cell or card the last click hit
  std::int16_t count = 0;   // 1 while a card view waits for the click that ends it
  std::int16_t x = 0;       // the pointer's x at the last click
  std::int16_t y = 0;       // and its y
  // Manual lookup.
  std::int16_t card_number = 0;  // the card number last entered
  std::string input_string;      // last confirmed entry, at most two digits
  // The card back, loaded once and kept for the whole run.
  std::vector<std::uint8_t> buffer2;
  // The mouse menus act on each press of the button once: the last press acted on.
  std::uint32_t presses_handled = 0;
  // The clock second that seeded the deal, whole: the journal keeps it.
  std::int64_t deal_time_s = 0;
};

}  // namespace corvalet
