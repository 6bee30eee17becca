// SPDX-License-Identifier: GPL-2.0-or-later
// Unicode into code page 437, and typed characters into keystrokes: the rules
// every backend that receives text shares.

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "platform/cp437.h"
#include "platform/cp437_data.h"
#include "platform/pc_keys.h"
#include "platform/utf8.h"

namespace corvalet::platform {
namespace {

TEST(Cp437, FromUnicode) {
  struct Case {
    char32_t code_point;
    std::optional<std::uint8_t> position;
  };
  const Case cases[] = {
      {U'A', 0x41},
      {U'~', 0x7E},
      {U'\u00e9', 0x82},
      {U'\u00c9', 0x90},
      {U'\u00df', 0xE1},  // sharp s shares beta's place
      {U'\u03b2', 0xE1},
      {U'\u00a5', 0x9D},  // yen's own place wins over its stand-in at 7C
      {U'\u212b', 0x8F},  // angstrom sign shows as A ring
      {U'\u263a', 0x01},
      {U'\u2302', 0x7F},
      {U'\u25a0', 0xFE},
      {U'\u00a0', 0xFF},
      {U'\u00c0', 0x41},  // the table's stand-in: A for A grave
      {U'\u20ac', std::nullopt},
      {U'\u0001', std::nullopt},
      {U'\U0001F600', std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cp437_from_unicode(c.code_point), c.position) << std::hex << unsigned(c.code_point);
}

TEST(Cp437, EveryPositionIsReachedAndTheTableIsSorted) {
  std::array<bool, 256> reached{};
  const auto table = cp437_data::kUnicodeToCp437;
  for (std::size_t i = 0; i < table.size(); ++i) {
    reached[table[i].position] = true;
    if (i > 0) {
      EXPECT_LT(table[i - 1].code_point, table[i].code_point);
    }
    EXPECT_EQ(cp437_from_unicode(table[i].code_point), table[i].position);
  }
  for (int p = 0; p < 256; ++p) EXPECT_TRUE(reached[static_cast<std::size_t>(p)]) << p;
}

TEST(TypedCharacters, OnlyAsciiAndTheUpperHalfOfTheCodePage) {
  struct Case {
    char32_t code_point;
    std::optional<KeyStroke> stroke;
  };
  const Case cases[] = {
      {U'a', KeyStroke{'a', 0x1E}},
      {U' ', KeyStroke{' ', 0x39}},
      {U'\u00e9', KeyStroke{0x82, 0}},
      {U'\u00a3', KeyStroke{0x9C, 0}},
      {U'\u00f8', KeyStroke{0xED, 0}},  // shown as phi, the nearest the code page has
      {U'\u00a0', KeyStroke{0xFF, 0}},
      {U'\u001b', std::nullopt},  // control codes come from their keys, not as text
      {U'\u007f', std::nullopt},
      {U'\u2190', std::nullopt},  // its place is 1B, Esc
      {U'\u266a', std::nullopt},  // its place is 0D, Enter
      {U'\u2302', std::nullopt},  // its place is 7F
      {U'\u00c8', std::nullopt},  // its stand-in is E, a menu key
      {U'\u00a9', std::nullopt},  // its stand-in is C
      {U'\u20ac', std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(stroke_for_typed(c.code_point), c.stroke) << std::hex << unsigned(c.code_point);
}

TEST(Utf8, DecodesAndSkipsWhatIsNotACharacter) {
  struct Case {
    const char* bytes;
    std::u32string code_points;
  };
  const Case cases[] = {
      {"a\u00e9\u20ac\U0001F600", U"a\u00e9\u20ac\U0001F600"},
      {"\xC3", U""},              // cut short
      {"\xC3(", U"("},            // continuation missing
      {"x\xA9y", U"xy"},          // stray continuation
      {"\xC0\xAF", U""},          // overlong slash
      {"\xE0\x80\xAF", U""},      // overlong slash, three bytes
      {"\xED\xA0\x80", U""},      // a surrogate
      {"\xF4\x90\x80\x80", U""},  // past U+10FFFF
      {"\xFF\xFE-", U"-"},        // bytes no character starts with
      {"\xE2\x82\xAC\xE2\x82", U"\u20ac"},
  };
  for (const auto& c : cases) EXPECT_EQ(decode_utf8(c.bytes), c.code_points) << c.bytes;
}

}  // namespace
}  // namespace corvalet::platform
