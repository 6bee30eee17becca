// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The 16 palette registers and 64 colour registers of the 16-colour mode.

#include <array>
#include <cstdint>

namespace corvalet::platform {

struct Rgb {
  std::uint8_t r = 0;  // levels 0..63
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr int kColours = 16;
inline constexpr int kColourRegisters = 64;

// Colour register v after mode set: bits b2,b1,b0 give 2/3 intensity of red,
// green, blue and bits b5,b4,b3 add 1/3.
constexpr Rgb default_colour_register(int v) {
  auto bit = [v](int k) { return (v >> k) & 1; };
  return Rgb{static_cast<std::uint8_t>(42 * bit(2) + 21 * bit(5)),
             static_cast<std::uint8_t>(42 * bit(1) + 21 * bit(4)),
             static_cast<std::uint8_t>(42 * bit(0) + 21 * bit(3))};
}

inline constexpr std::array<std::uint8_t, kColours> kDefaultPaletteRegisters = {
    0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

class Palette {
 public:
  Palette() { reset(); }
  void reset() {
    registers_ = kDefaultPaletteRegisters;
    for (int v = 0; v < kColourRegisters; ++v) colour_registers_[v] = default_colour_register(v);
  }
  void set_register(int index, int value) {
    if (index < 0 || index >= kColours) return;
    registers_[index] = static_cast<std::uint8_t>(value & 63);
  }
  void set_colour_register(int reg, int r, int g, int b) {
    if (reg < 0 || reg >= kColourRegisters) return;
    colour_registers_[reg] =
        Rgb{static_cast<std::uint8_t>(r & 63), static_cast<std::uint8_t>(g & 63),
            static_cast<std::uint8_t>(b & 63)};
  }
  int register_value(int index) const { return registers_[index & 15]; }
  Rgb colour(int index) const { return colour_registers_[registers_[index & 15]]; }
  // The 16 visible colours scaled to 0..255 for presentation and snapshots.
  std::array<std::uint32_t, kColours> argb8888() const;

 private:
  std::array<std::uint8_t, kColours> registers_{};
  std::array<Rgb, kColourRegisters> colour_registers_{};
};

constexpr std::uint8_t scale_level(std::uint8_t level63) {
  return static_cast<std::uint8_t>((level63 * 255 + 31) / 63);
}

// The program's own colours as they show once start-up has set its palette; the
// picture tools map art onto exactly these.
inline constexpr std::array<Rgb, kColours> kProgramColours = {{
    {0, 0, 0},
    {0, 0, 42},
    {42, 0, 0},
    {63, 42, 21},
    {0, 42, 0},
    {21, 63, 21},
    {42, 21, 0},
    {63, 63, 21},
    {21, 21, 21},
    {21, 21, 63},
    {21, 63, 21},
    {42, 21, 0},
    {0, 42, 42},
    {21, 63, 63},
    {42, 42, 42},
    {63, 63, 63},
}};

}  // namespace corvalet::platform
