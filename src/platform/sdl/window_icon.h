// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The window's icon, the card back: packaging/icons/corvalet-64.png, written
// into the program at build time by tools/icon2cpp.cpp, so that it shows
// whichever folder the program was started in.

#include <cstdint>
#include <span>

namespace corvalet::platform::sdl {

struct WindowIconImage {
  int width = 0;
  int height = 0;
  std::span<const std::uint8_t> rgba;  // 4 bytes a pixel, row-major, top row first
};

extern const WindowIconImage kWindowIcon;

}  // namespace corvalet::platform::sdl
