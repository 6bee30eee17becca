#pragma once
// The deal: 13 distinct cards of the 44 and an orientation for each.

#include <array>
#include <cstdint>

namespace corvalet {
struct Program;
}

namespace corvalet::platform {
class Rng;
}

namespace corvalet::deck {

struct Deal {
  std::array<std::int16_t, 13> cards{};
  std::array<std::int32_t, 13> orientations{};  // 1 upright, 2 reversed
  std::int16_t set_aside = 0;                   // element 0 of the permutation
};

// The deal the generator makes when seeded with the low 16 bits of `seconds`;
// tests and the program share it.
Deal deal_for_time(std::int64_t seconds);

// The permutation step and the orientation step on a given generator.
std::array<std::int16_t, 44> permutation(platform::Rng& rng);
void draw_orientations(platform::Rng& rng, std::array<std::int32_t, 13>& orientations);

void Shuffle(Program& p);
void PosNeg(Program& p);

}  // namespace corvalet::deck
