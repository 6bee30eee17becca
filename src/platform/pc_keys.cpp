// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pc_keys.h"

#include <array>
#include <utility>

#include "platform/cp437.h"

namespace corvalet::platform {
namespace {

// Scan code of the key that carries each printable character (US layout),
// as a table made once: scripts type every character through it.
constexpr std::array<std::uint8_t, 128> kScanOf = [] {
  // Each row lists neighbouring keys in scan-code order, because a character's index is added to
  // the row's first code; one left out would shift the codes of those after it.
  constexpr std::string_view rows[] = {
      "1234567890-=",  // 0x02..0x0D
      "qwertyuiop[]",  // 0x10..0x1B
      "asdfghjkl;'`",  // 0x1E..0x29
      "\\zxcvbnm,./",  // 0x2B..0x35
  };
  // Must match the row above it in length and order: '!' and '1' share index 0 and so both get
  // 0x02.
  constexpr std::string_view shifted[] = {
      "!@#$%^&*()_+",
      "QWERTYUIOP{}",
      "ASDFGHJKL:\"~",
      "|ZXCVBNM<>?",
  };
  constexpr std::uint8_t first[] = {0x02, 0x10, 0x1E, 0x2B};
  std::array<std::uint8_t, 128> scan{};
  scan[' '] = scan::kSpace;
  for (int r = 0; r < 4; ++r) {
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      // For example, 'd' is at index 2 of the third row, so it gets 0x1E + 2 = 0x20, and 'D' the
      // same.
      const auto code = static_cast<std::uint8_t>(first[r] + i);
      scan[static_cast<unsigned char>(rows[r][i])] = code;
      scan[static_cast<unsigned char>(shifted[r][i])] = code;
    }
  }
  return scan;
}();

}  // namespace

std::optional<KeyStroke> stroke_for_char(char c) {
  // The range check also keeps the index inside the 128-entry table, whether char is signed or
  // not.
  if (c < 32 || c > 126) return std::nullopt;
  return KeyStroke{static_cast<std::uint8_t>(c), kScanOf[static_cast<unsigned char>(c)]};
}

std::optional<KeyStroke> stroke_for_typed(char32_t code_point) {
  if (code_point < 0x80) {
    // Control codes such as 13 for Enter come back as nothing here, since they lie below 32.
    return stroke_for_char(static_cast<char>(code_point));
  }
  constexpr std::uint8_t kFirstBeyondAscii = 0x80;
  const auto position = cp437_from_unicode(code_point);
  if (!position || *position < kFirstBeyondAscii) return std::nullopt;
  return KeyStroke{*position, 0};
}

std::optional<KeyStroke> stroke_for_function_key(int number) {
  if (number >= 1 && number <= 10) {
    // F10 gives 0x3B + 10 - 1 = 0x44; F11 and F12 don't continue that run, hence their own cases.
    return KeyStroke{0, static_cast<std::uint8_t>(scan::kF1 + number - 1)};
  }
  if (number == 11) return KeyStroke{0, scan::kF11};
  if (number == 12) return KeyStroke{0, scan::kF12};
  return std::nullopt;
}

std::optional<KeyStroke> stroke_for_name(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, KeyStroke>, 15> kNamed = {{
      {"esc", {27, scan::kEsc}},
      {"enter", {13, scan::kEnter}},
      {"backspace", {8, scan::kBackspace}},
      {"tab", {9, scan::kTab}},
      {"space", {32, scan::kSpace}},
      {"up", {0, scan::kUp}},
      {"down", {0, scan::kDown}},
      {"left", {0, scan::kLeft}},
      {"right", {0, scan::kRight}},
      {"home", {0, scan::kHome}},
      {"end", {0, scan::kEnd}},
      {"pgup", {0, scan::kPgUp}},
      {"pgdn", {0, scan::kPgDn}},
      {"ins", {0, scan::kIns}},
      {"del", {0, scan::kDel}},
  }};
  for (const auto& [key_name, stroke] : kNamed) {
    if (key_name == name) return stroke;
  }
  // A lone "f" is too short for this branch and ends up as the letter. At most two digits follow,
  // so n stays below 100: "f12" gives 1, then 12, while "f13" gives nothing.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    for (char d : name.substr(1)) {
      if (d < '0' || d > '9') return std::nullopt;
      n = n * 10 + (d - '0');
    }
    return stroke_for_function_key(n);
  }
  if (name.size() == 1) return stroke_for_char(name[0]);
  return std::nullopt;
}

}  // namespace corvalet::platform
