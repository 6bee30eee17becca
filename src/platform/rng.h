// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The run-time library's generator: a 32-bit linear congruential state whose
// draws are bits 16..30 of the new state.

#include <cstdint>

namespace corvalet::platform {

class Rng {
 public:
  void srand(std::uint16_t seed) { state_ = seed; }
  int rand() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }
  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_ = 1;
};

}  // namespace corvalet::platform
