// SPDX-License-Identifier: GPL-2.0-or-later
// kbhit and the INT 16h read agree on which keys are there to read.

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "platform/pc.h"
#include "platform/program_exit.h"

namespace corvalet::platform {
namespace {

// Hands over all its keys at the first poll, then has nothing more; a read
// that keeps finding nothing ends the run instead of hanging.
class KeysBackend final : public Backend {
 public:
  explicit KeysBackend(std::deque<KeyStroke> keys) : keys_(std::move(keys)) {}
  void present(const Surface&) override {}
  void poll(InputSink& sink, int) override {
    if (keys_.empty() && ++empty_polls_ > 100) throw ProgramExit{3, "no more keys"};
    while (!keys_.empty()) {
      sink.key(keys_.front());
      keys_.pop_front();
    }
  }
  void pause(InputSink&, int) override {}
  void set_cursor_visible(bool) override {}
  std::uint64_t now_ms() override { return 0; }

 private:
  std::deque<KeyStroke> keys_;
  int empty_polls_ = 0;
};

Pc pc_with(std::deque<KeyStroke> keys) {
  return Pc(std::make_unique<KeysBackend>(std::move(keys)), PcSettings{});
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
