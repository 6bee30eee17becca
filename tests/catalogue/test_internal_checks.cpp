// SPDX-License-Identifier: GPL-2.0-or-later
// The internal checks stop the program at a fault of its own making, in the
// builds that have them (debug and sanitizer builds); input never reaches them.

#include <gtest/gtest.h>

#include "catalogue/spreads.h"
#include "core/check.h"
#include "spreads/navigation.h"
#include "support/machine.h"

namespace corvalet::catalogue {
namespace {

class InternalChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kInternalChecks) GTEST_SKIP() << "a build without internal checks";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
};

TEST_F(InternalChecks, ARowPastTheTable) {
  EXPECT_DEATH(spread_at(spreads().size()), "internal check failed");
}

TEST_F(InternalChecks, ASpreadThatIsNotARowOfTheTable) {
  const Spread copy = spreads().front();
  EXPECT_DEATH(index_of(copy), "internal check failed");
}

TEST_F(InternalChecks, AHeadingOfAPositionTheSpreadHasNot) {
  testing::Machine machine;
  machine.gfx().init_mode();
  const Spread& daily = *spread_by_key('D');
  EXPECT_DEATH(spreads::DrawHeading(machine.program(), daily, 2, InputMode::Keyboard),
               "internal check failed");
  EXPECT_DEATH(spreads::DrawHeading(machine.program(), daily, 0, InputMode::Mouse),
               "internal check failed");
}

}  // namespace
}  // namespace corvalet::catalogue
