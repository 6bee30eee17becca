// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/file_printer.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/unique_fd.h"

namespace corvalet::platform {
namespace {

constexpr int kAppend = O_WRONLY | O_APPEND | O_CREAT;

}  // namespace

FilePrinter::FilePrinter(std::string path, PrintDeadlines deadlines)
    : StreamPrinter(std::move(path), kAppend, deadlines) {}

std::uint8_t FilePrinter::status(WaitHook& /*wait*/) {
  // A named pipe that nobody reads is a printer that is not there; without
  // O_NONBLOCK the open would wait for a reader for good.
  UniqueFd fd(::open(path().c_str(), kAppend | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
  const int error = errno;
  const std::uint8_t status = fd ? kPrinterReady : kPrinterNotSelected;
  status_read(status, error == ENXIO ? std::string("nobody reads this named pipe")
                                     : std::string("cannot open: ") + std::strerror(error));
  return status;
}

}  // namespace corvalet::platform
