// SPDX-License-Identifier: GPL-2.0-or-later
#include "deck/shuffle.h"

#include <array>
#include <cstdint>

#include "core/program.h"

namespace corvalet::deck {

void Shuffle(Program& p) {
  p.state.deal_time_s = p.pc.time_now();
  p.pc.srand(static_cast<std::uint16_t>(p.state.deal_time_s & 0xFFFF));
  std::array<std::int16_t, 44> Cardnumber{};  // the permutation being built
  std::int16_t count = 0;                     // its elements accepted so far
  while (count < 44) {
    // The candidate, 1..44; kept only when no accepted element equals it.
    const auto randnum = static_cast<std::int16_t>(p.pc.rand() % 44 + 1);
    std::int16_t i = 0;
    while (i < count && Cardnumber[i] != randnum) ++i;
    if (i == count) Cardnumber[count++] = randnum;
  }
  for (int k = 0; k < kPositions; ++k) p.state.CardNumberN[k] = Cardnumber[k + 1];
}

void PosNeg(Program& p) {
  for (auto& orientation : p.state.P) orientation = p.pc.rand() % 2 + 1;
}

}  // namespace corvalet::deck
