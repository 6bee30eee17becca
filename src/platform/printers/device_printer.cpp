// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/device_printer.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>

#include <cerrno>

#include "platform/printers/lp_status.h"
#include "platform/printers/unique_fd.h"

namespace corvalet::platform {

// Blocking writes: the driver waits for the printer rather than dropping lines.
DevicePrinter::DevicePrinter(std::string path) : StreamPrinter(std::move(path), O_WRONLY) {}

std::uint8_t DevicePrinter::status() {
  // Without O_NONBLOCK the lp driver may refuse to open an off-line printer
  // at all; with it the open always gets as far as the status register.
  UniqueFd fd(::open(path().c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) return kPrinterNotSelected;
  int lp_register = 0;
  if (::ioctl(fd.get(), LPGETSTATUS, &lp_register) == 0) return bios_status_from_lp(lp_register);
  if (errno == ENOTTY || errno == EINVAL) return kPrinterReady;
  return kPrinterNotSelected;
}

}  // namespace corvalet::platform
