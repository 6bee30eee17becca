#include "deck/shuffle.h"

#include "core/program.h"
#include "platform/rng.h"

namespace corvalet::deck {

std::array<std::int16_t, 44> permutation(platform::Rng& rng) {
  std::array<std::int16_t, 44> cardnumber{};
  std::int16_t count = 0;
  while (count < 44) {
    const auto randnum = static_cast<std::int16_t>(rng.rand() % 44 + 1);
    std::int16_t i = 0;
    while (i < count && cardnumber[i] != randnum) ++i;
    if (i == count) cardnumber[count++] = randnum;
  }
  return cardnumber;
}

void draw_orientations(platform::Rng& rng, std::array<std::int32_t, 13>& orientations) {
  for (auto& o : orientations) o = rng.rand() % 2 + 1;
}

Deal deal_for_time(std::int64_t seconds) {
  platform::Rng rng;
  rng.srand(static_cast<std::uint16_t>(seconds & 0xFFFF));
  const auto perm = permutation(rng);
  Deal d;
  d.set_aside = perm[0];
  for (int k = 0; k < 13; ++k) d.cards[k] = perm[k + 1];
  draw_orientations(rng, d.orientations);
  return d;
}

void Shuffle(Program& p) {
  p.pc.srand(static_cast<std::uint16_t>(p.pc.time_now() & 0xFFFF));
  platform::Rng& rng = p.pc.rng();
  const auto perm = permutation(rng);
  for (int k = 0; k < 13; ++k) p.state.CardNumber[k] = perm[k + 1];
}

void PosNeg(Program& p) {
  draw_orientations(p.pc.rng(), p.state.P);
}

}  // namespace corvalet::deck
