// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The printer channel: the BIOS status byte of the first parallel port and the
// printer stream.

#include <cstdint>
#include <string_view>

#include "platform/reading_journal.h"
#include "platform/wait_hook.h"

namespace corvalet::platform {

// Status bytes as the BIOS printer service reports them.
inline constexpr std::uint8_t kPrinterReady = 0x90;        // not busy, selected
inline constexpr std::uint8_t kPrinterNotSelected = 0x80;  // not busy, off line or absent
inline constexpr std::uint8_t kPrinterOutOfPaper = 0x38;   // paper out, selected, I/O error

// How long a channel waits for a printer that is slow to take a printout
// before it gives the job up, on the real clock: a stalled printer stalls in
// real time, whatever clock the rest of the program runs on.
struct PrintDeadlines {
  int stall_ms = 10000;  // no byte taken for this long
  int job_ms = 60000;    // the whole printout not taken within this
};

class Printer {
 public:
  virtual ~Printer() = default;
  // A fresh status read each call: 0x90 ready, 0x80 not selected, 0x38 out of paper.
  virtual std::uint8_t status(WaitHook& wait) = 0;
  // Hands one whole printout to the printer as one job. False when any byte
  // of it did not get there.
  virtual bool print(std::string_view printout, WaitHook& wait) = 0;
  // The same, with the reading the printout came from: a channel that keeps
  // readings in the journal keeps it there too. The others only print it.
  virtual bool print_reading(std::string_view printout, const PrintedReading& reading,
                             WaitHook& wait) {
    (void)reading;
    return print(printout, wait);
  }
};

}  // namespace corvalet::platform
