// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Chooses the printer channel from the CORVALET_PRINTER setting:
//   unset or empty  /dev/lp0 when it exists, else the first USB printer
//                   (/dev/usb/lp*), else the user's default print queue
//   cups            the user's default print queue, as lp would choose it
//   cups:QUEUE      that print queue
//   a device path   a character device such as a printer port, or a path in
//                   the device folder whose device is not plugged in
//   any other path  print to file: each printout is appended to it

#include <memory>
#include <optional>
#include <string>

#include "platform/printer.h"
#include "platform/printers/device_paths.h"

namespace corvalet::platform {

struct ChannelSettings {
  DeviceRoots roots{};
  PrintDeadlines deadlines{};
};

std::unique_ptr<Printer> open_printer_channel(const std::optional<std::string>& setting,
                                              const ChannelSettings& settings = {});

}  // namespace corvalet::platform
