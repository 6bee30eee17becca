// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A printer port: a parallel port such as /dev/lp0, a USB printer such as
// /dev/usb/lp0, or any other character device taken as a plain printer stream.

#include <string>

#include "platform/printers/device_paths.h"
#include "platform/printers/stream_printer.h"

namespace corvalet::platform {

class DevicePrinter final : public StreamPrinter {
 public:
  DevicePrinter(std::string path, DeviceRoots roots, PrintDeadlines deadlines);
  // The port's status from its driver, read afresh. A device that does not
  // open (missing, busy, no port, no permission) reads as not selected; one
  // without a printer status, such as /dev/null, is ready once it opens; a
  // USB printer that does not answer reads as not selected.
  std::uint8_t status(WaitHook& wait) override;

 private:
  DeviceRoots roots_;
};

}  // namespace corvalet::platform
