// SPDX-License-Identifier: GPL-2.0-or-later
// kbhit and the INT 16h read agree on which keys are there to read.

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "platform/pc.h"
#include "platform/program_exit.h"
#include "support/hooked_backend.h"
#include "support/machine.h"

namespace corvalet::platform {
namespace {

// The keys all come at the first poll, then nothing more; a read that keeps
// finding nothing ends the run instead of hanging.
Pc pc_with(std::deque<KeyStroke> keys) {
  auto poll = [keys = std::move(keys), empty_polls = 0](Backend&, InputSink& sink, int) mutable {
    if (keys.empty() && ++empty_polls > 100) throw ProgramExit{3, "no more keys"};
    for (; !keys.empty(); keys.pop_front()) sink.key(keys.front());
  };
  return Pc(testing::hooked(testing::script_backend(""), {.poll = std::move(poll)}), PcSettings{});
}

constexpr KeyStroke kF11{0, 0x85};
constexpr KeyStroke kF12{0, 0x86};
constexpr KeyStroke kShiftF11{0, 0x87};
constexpr KeyStroke kCtrlF12{0, 0x8A};
constexpr KeyStroke kAltF12{0, 0x8C};
constexpr KeyStroke kCtrlPgUp{0, 0x84};  // the last key function 00h delivers
constexpr KeyStroke kA{'a', 0x1E};

TEST(Kbhit, KeysTheReadPassesOverAreNeverWaiting) {
  for (const KeyStroke skipped : {kF11, kF12, kShiftF11, kCtrlF12, kAltF12}) {
    auto pc = pc_with({skipped, skipped});
    EXPECT_FALSE(pc.kbhit()) << int(skipped.scan);
    EXPECT_FALSE(pc.kbhit()) << int(skipped.scan);
    EXPECT_THROW(pc.bios_read_key(), ProgramExit) << "nothing is left to read";
  }
}

TEST(Kbhit, AKeyBehindPassedOverKeysIsWaitingAndIsWhatTheReadGives) {
  auto pc = pc_with({kF11, kShiftF11, kA, kF12, kCtrlPgUp});
  ASSERT_TRUE(pc.kbhit());
  EXPECT_EQ(pc.bios_read_key(), kA);
  ASSERT_TRUE(pc.kbhit());
  EXPECT_EQ(pc.bios_read_key(), kCtrlPgUp);
  EXPECT_FALSE(pc.kbhit());
}

TEST(Kbhit, GetchAgreesToo) {
  auto pc = pc_with({kF12, {0, 0x48}, kA});
  ASSERT_TRUE(pc.kbhit());
  EXPECT_EQ(pc.getch(), 0);
  ASSERT_TRUE(pc.kbhit()) << "the second half of an extended key is waiting";
  EXPECT_EQ(pc.getch(), 0x48);
  ASSERT_TRUE(pc.kbhit());
  EXPECT_EQ(pc.getch(), 'a');
}

}  // namespace
}  // namespace corvalet::platform
