// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The printer channel: the BIOS status byte of the first parallel port and the
// printer stream.

#include <cstdint>
#include <string_view>

namespace corvalet::platform {

// Status bytes as the BIOS printer service reports them.
inline constexpr std::uint8_t kPrinterReady = 0x90;        // not busy, selected
inline constexpr std::uint8_t kPrinterNotSelected = 0x80;  // not busy, off line or absent
inline constexpr std::uint8_t kPrinterOutOfPaper = 0x38;   // paper out, selected, I/O error

class Printer {
 public:
  virtual ~Printer() = default;
  // A fresh status read each call: 0x90 ready, 0x80 not selected, 0x38 out of paper.
  virtual std::uint8_t status() = 0;
  // One printout is a sequence of writes between begin_job and end_job.
  virtual void begin_job() = 0;
  virtual void write(std::string_view bytes) = 0;
  // False when any byte of the job failed to reach the printer.
  virtual bool end_job() = 0;
};

}  // namespace corvalet::platform
