// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/device_printer.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/printers/lp_status.h"
#include "platform/unique_fd.h"

namespace corvalet::platform {

DevicePrinter::DevicePrinter(std::string path, DeviceRoots roots, PrintDeadlines deadlines)
    : StreamPrinter(std::move(path), O_WRONLY, deadlines), roots_(std::move(roots)) {}

namespace {

std::string status_text(std::uint8_t status) {
  std::array<char, 8> hex{};
  std::snprintf(hex.data(), hex.size(), "0x%02X", status);
  switch (status) {
    case kPrinterNotSelected:
      return std::string("off line or not there (status ") + hex.data() + ")";
    case kPrinterOutOfPaper:
      return std::string("out of paper (status ") + hex.data() + ")";
    default:
      return std::string("not ready (status ") + hex.data() + ")";
  }
}

// The port's status byte, and why it is not ready where the driver or the
// open said more than the byte does.
struct PortStatus {
  std::uint8_t status = kPrinterNotSelected;
  std::string why;
};

PortStatus read_port_status(const std::string& path, const DeviceRoots& roots) {
  // Without O_NONBLOCK the lp driver may refuse to open an off-line printer
  // at all; with it the open always gets as far as the status register.
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) return {.why = std::string("cannot open: ") + std::strerror(errno)};
  struct stat info {};
  const dev_t device = ::fstat(fd.get(), &info) == 0 ? info.st_rdev : 0;
  // Both drivers answer the same request, each with a status byte of its own.
  const LpDriver driver = lp_driver(path, device, roots);
  int status = 0;
  const bool answered = ::ioctl(fd.get(), LPGETSTATUS, &status) == 0;
  if (driver == LpDriver::Usb) {
    if (!answered) {
      return {.why = std::string("the USB printer does not answer: ") + std::strerror(errno)};
    }
    return {.status = bios_status_from_usblp(status)};
  }
  if (answered) return {.status = bios_status_from_lp(status)};
  if (errno == ENOTTY || errno == EINVAL) return {.status = kPrinterReady};
  return {.why = std::string("the port does not answer: ") + std::strerror(errno)};
}

}  // namespace

std::uint8_t DevicePrinter::status(WaitHook& /*wait*/) {
  const PortStatus read = read_port_status(path(), roots_);
  status_read(read.status, read.why.empty() ? status_text(read.status) : read.why);
  return read.status;
}

}  // namespace corvalet::platform
