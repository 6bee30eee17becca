// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The table written at build time by tools/cp437gen.cpp.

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

}  // namespace corvalet::platform::cp437_data
