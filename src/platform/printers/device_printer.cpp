// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/device_printer.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/printers/lp_status.h"
#include "platform/unique_fd.h"

namespace corvalet::platform {

DevicePrinter::DevicePrinter(std::string path, DeviceRoots roots, PrintDeadlines deadlines)
    : StreamPrinter(std::move(path), O_WRONLY, deadlines), roots_(std::move(roots)) {}

std::uint8_t DevicePrinter::status(WaitHook& /*wait*/) {
  // Without O_NONBLOCK the lp driver may refuse to open an off-line printer
  // at all; with it the open always gets as far as the status register.
  UniqueFd fd(::open(path().c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) return kPrinterNotSelected;
  struct stat info {};
  const dev_t device = ::fstat(fd.get(), &info) == 0 ? info.st_rdev : 0;
  // Both drivers answer the same request, each with a status byte of its own.
  const LpDriver driver = lp_driver(path(), device, roots_);
  int status = 0;
  const bool answered = ::ioctl(fd.get(), LPGETSTATUS, &status) == 0;
  if (driver == LpDriver::Usb)
    return answered ? bios_status_from_usblp(status) : kPrinterNotSelected;
  if (answered) return bios_status_from_lp(status);
  if (errno == ENOTTY || errno == EINVAL) return kPrinterReady;
  return kPrinterNotSelected;
}

}  // namespace corvalet::platform
