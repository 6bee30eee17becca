// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The BIOS keyboard buffer: a small ring that drops keys once it is full.

#include <array>
#include <cstddef>
#include <optional>

#include "platform/backend.h"

namespace corvalet::platform {

class KeyboardBuffer {
 public:
  static constexpr std::size_t kCapacity = 15;  // a 16-slot ring keeps one slot free

  bool push(KeyStroke k) {
    if (size_ == kCapacity) return false;
    slots_[(head_ + size_) % kCapacity] = k;
    ++size_;
    return true;
  }
  std::optional<KeyStroke> pop() {
    if (size_ == 0) return std::nullopt;
    const KeyStroke k = slots_[head_];
    head_ = (head_ + 1) % kCapacity;
    --size_;
    return k;
  }
  std::optional<KeyStroke> front() const {
    if (size_ == 0) return std::nullopt;
    return slots_[head_];
  }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  void clear() { head_ = size_ = 0; }

 private:
  std::array<KeyStroke, kCapacity> slots_{};
  std::size_t head_ = 0;
  std::size_t size_ = 0;
};

}  // namespace corvalet::platform
