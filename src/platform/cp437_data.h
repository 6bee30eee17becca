// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The tables written at build time by tools/cp437gen.cpp.

#include <array>
#include <cstdint>
#include <span>

namespace corvalet::platform::cp437_data {

struct UnicodeToCp437 {
  char32_t code_point = 0;
  std::uint8_t position = 0;
};

// Sorted by code point, each code point once.
extern const std::span<const UnicodeToCp437> kUnicodeToCp437;

// The character each position is.
extern const std::array<char32_t, 256> kCp437ToUnicode;

}  // namespace corvalet::platform::cp437_data
