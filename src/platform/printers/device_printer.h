// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A parallel port such as /dev/lp0, or any other character device taken as a
// plain printer stream.

#include "platform/printers/stream_printer.h"

namespace corvalet::platform {

class DevicePrinter final : public StreamPrinter {
 public:
  explicit DevicePrinter(std::string path);
  // The port's status from the lp driver, read afresh. A device that does not
  // open (missing, busy, no port, no permission) reads as not selected; one
  // without the lp status, such as /dev/null, is ready once it opens.
  std::uint8_t status() override;
};

}  // namespace corvalet::platform
