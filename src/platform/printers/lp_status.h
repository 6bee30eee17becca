// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The status the Linux printer drivers report, as the BIOS printer service
// reports it.

#include <cstdint>

#include "platform/printer.h"

namespace corvalet::platform {

// The parallel port driver hands over the port's status register as read.
// The BIOS keeps the top five bits, drops the unused ones and the time-out,
// and turns the acknowledge and error lines, which are active low on the
// port, the right way up: a ready printer (register 0xD8) reads 0x90.
constexpr std::uint8_t bios_status_from_lp(int lp_register) {
  return static_cast<std::uint8_t>((lp_register & 0xF8) ^ 0x48);
}

// The USB printer driver hands over the printer's port status byte, which has
// only three meaningful bits: 0x08 no error, 0x10 selected, 0x20 paper empty.
// Out of paper comes first: such a printer prints nothing, whatever the other
// two say.
constexpr std::uint8_t bios_status_from_usblp(int port_status) {
  constexpr int kNoError = 0x08;
  constexpr int kSelected = 0x10;
  constexpr int kPaperEmpty = 0x20;
  if (port_status & kPaperEmpty) return kPrinterOutOfPaper;
  if ((port_status & (kNoError | kSelected)) == (kNoError | kSelected)) return kPrinterReady;
  return kPrinterNotSelected;
}

}  // namespace corvalet::platform
