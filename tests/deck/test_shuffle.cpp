// SPDX-License-Identifier: GPL-2.0-or-later
// The program's deal on a machine with a frozen clock, against deals worked
// out apart from it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "deck/shuffle.h"
#include "support/known_deals.h"
#include "support/machine.h"

namespace corvalet::deck {
namespace {

using testing::KnownDeal;
using testing::Machine;

// Deals on a fresh machine whose clock stands at a given second, running Shuffle for the cards and
// then PosNeg for their orientations, and hands back the resulting State by value, so it outlives
// the machine. The tests compare such deals with known ones, repeat a deal on one machine, and
// check the range and distinctness of cards over many seeds.
State deal_at(std::int64_t clock_s) {
  Machine m({.clock_s = clock_s, .music = false});
  Shuffle(m.program());
  PosNeg(m.program());
  return m.state();
}

class KnownDeals : public ::testing::TestWithParam<KnownDeal> {};

TEST_P(KnownDeals, CardsAndOrientationsAsWorkedOut) {
  const KnownDeal& want = GetParam();
  // Only the low 16 bits of the seconds seed the generator.
  for (const std::int64_t clock_s : {want.clock_s, want.clock_s + 65536}) {
    // Adding 65536 leaves the low 16 bits alone: 1000000 and 1065536 both give 16960, so both must
    // yield one deal.
    const State got = deal_at(clock_s);
    EXPECT_EQ(got.CardNumberN, want.cards) << "clock " << clock_s;
    EXPECT_EQ(got.P, want.orientations) << "clock " << clock_s;
  }
}

// Both deals run on one machine, so nothing left in its state by the first may influence the
// second.
TEST_P(KnownDeals, ASecondDealInTheSameSecondIsTheSame) {
  const KnownDeal& want = GetParam();
  Machine m({.clock_s = want.clock_s, .music = false});
  for (int deal = 0; deal < 2; ++deal) {
    Shuffle(m.program());
    PosNeg(m.program());
    EXPECT_EQ(m.state().CardNumberN, want.cards) << "deal " << deal;
    EXPECT_EQ(m.state().P, want.orientations) << "deal " << deal;
  }
}

INSTANTIATE_TEST_SUITE_P(Clocks, KnownDeals, ::testing::ValuesIn(testing::kKnownDeals),
                         [](const auto& param_info) {
                           return "Clock" + std::to_string(param_info.param.clock_s);
                         });

TEST(Deal, ThirteenDistinctCardsEachUprightOrReversedOverTheSeeds) {
  // Steps of 251 sample 262 seeds, from 0 to 65511.
  for (std::int64_t seed = 0; seed < 65536; seed += 251) {
    const State s = deal_at(seed);
    std::set<int> cards;
    for (int k = 0; k < kPositions; ++k) {
      EXPECT_GE(s.CardNumberN[k], 1) << "seed " << seed;
      EXPECT_LE(s.CardNumberN[k], 44) << "seed " << seed;
      EXPECT_TRUE(s.P[k] == 1 || s.P[k] == 2) << "seed " << seed;
      cards.insert(s.CardNumberN[k]);
    }
    // The set drops repeats, so a card dealt twice makes it smaller than 13.
    EXPECT_EQ(cards.size(), 13u) << "seed " << seed;
  }
}

}  // namespace
}  // namespace corvalet::deck
