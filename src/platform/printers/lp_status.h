// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Linux lp driver's status register, as the BIOS printer service reports it.

#include <cstdint>

namespace corvalet::platform {

// The driver hands over the port's status register as read. The BIOS keeps
// the top five bits, drops the unused ones and the time-out, and turns the
// acknowledge and error lines, which are active low on the port, the right
// way up: a ready printer (register 0xD8) reads 0x90.
constexpr std::uint8_t bios_status_from_lp(int lp_register) {
  return static_cast<std::uint8_t>((lp_register & 0xF8) ^ 0x48);
}

}  // namespace corvalet::platform
