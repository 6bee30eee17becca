// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The standard mouse driver as seen through its functions 0 to 3.

#include <cstdint>

namespace corvalet::platform {

class MouseDriver {
 public:
  explicit MouseDriver(bool present) : present_(present) {}

  // Function 0: reset. 0xFFFF when a driver is installed; the cursor starts hidden.
  std::uint16_t reset() {
    if (!present_) return 0;
    level_ = -1;
    return 0xFFFF;
  }
  // Function 1: show. Raises the visibility level, never above visible (0).
  void show() {
    if (present_ && level_ < 0) ++level_;
  }
  // Function 2: hide. Every hide needs its own show.
  void hide() {
    if (present_) --level_;
  }
  bool cursor_visible() const { return present_ && level_ >= 0; }
  bool present() const { return present_; }

  void moved(int x, int y) {
    x_ = x;
    y_ = y;
  }
  void button(bool left_down) {
    if (left_down && !left_down_) ++presses_;
    left_down_ = left_down;
  }

  struct Status {
    std::uint16_t buttons = 0;  // BX, bit 0 the left button
    std::int16_t x = 0;         // CX
    std::int16_t y = 0;         // DX
    // Left-button presses since the driver started, as function 5 counts them.
    std::uint32_t presses = 0;
  };
  // Function 3: position and buttons. A missing driver answers zeros.
  Status status() const {
    if (!present_) return {};
    return Status{static_cast<std::uint16_t>(left_down_ ? 1 : 0), static_cast<std::int16_t>(x_),
                  static_cast<std::int16_t>(y_), presses_};
  }

 private:
  bool present_ = false;
  int level_ = -1;
  int x_ = 320;
  int y_ = 240;
  bool left_down_ = false;
  std::uint32_t presses_ = 0;
};

}  // namespace corvalet::platform
