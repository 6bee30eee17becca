// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// How a PC keyboard reports keys: character code plus scan code (set 1).

#include <optional>
#include <string_view>

#include "platform/backend.h"

namespace corvalet::platform {

// The stroke for a printable character (32..126) as typed, shift included.
std::optional<KeyStroke> stroke_for_char(char c);

// The stroke for a character as the desktop typed it, its layout, dead keys
// and compose sequences applied: ASCII as above, anything else at its place in
// code page 437 with scan code 0, as a PC gives a character typed with Alt and
// the keypad. Nothing for a character the code page lacks, nor for one whose
// only place is a control code or an ASCII stand-in: a typed arrow is not Esc,
// and a typed E grave on a code page without it is not the menu's E.
std::optional<KeyStroke> stroke_for_typed(char32_t code_point);

// F1..F12.
std::optional<KeyStroke> stroke_for_function_key(int number);

// Named keys: esc enter backspace tab space up down left right home end pgup
// pgdn ins del f1..f12, or a single printable character.
std::optional<KeyStroke> stroke_for_name(std::string_view name);

// Scan codes of the keys the window backend maps by name.
namespace scan {
inline constexpr std::uint8_t kEsc = 0x01;
inline constexpr std::uint8_t kBackspace = 0x0E;
inline constexpr std::uint8_t kTab = 0x0F;
inline constexpr std::uint8_t kEnter = 0x1C;
inline constexpr std::uint8_t kSpace = 0x39;
inline constexpr std::uint8_t kF1 = 0x3B;  // F1..F10 run 0x3B..0x44
inline constexpr std::uint8_t kF11 = 0x85;
inline constexpr std::uint8_t kF12 = 0x86;
inline constexpr std::uint8_t kHome = 0x47;
inline constexpr std::uint8_t kUp = 0x48;
inline constexpr std::uint8_t kPgUp = 0x49;
inline constexpr std::uint8_t kLeft = 0x4B;
inline constexpr std::uint8_t kRight = 0x4D;
inline constexpr std::uint8_t kEnd = 0x4F;
inline constexpr std::uint8_t kDown = 0x50;
inline constexpr std::uint8_t kPgDn = 0x51;
inline constexpr std::uint8_t kIns = 0x52;
inline constexpr std::uint8_t kDel = 0x53;
}  // namespace scan

}  // namespace corvalet::platform
