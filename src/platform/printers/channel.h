// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Chooses the printer channel from the CORVALET_PRINTER setting:
//   unset or empty  /dev/lp0 when it exists, else the default print queue
//   cups            the default print queue
//   cups:QUEUE      that print queue
//   a device path   a parallel port (or any character device) under /dev
//   any other path  print to file: each printout is appended to it

#include <memory>
#include <optional>
#include <string>

#include "platform/printer.h"

namespace corvalet::platform {

std::unique_ptr<Printer> open_printer_channel(const std::optional<std::string>& setting);

}  // namespace corvalet::platform
