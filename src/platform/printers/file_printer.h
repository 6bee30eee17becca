// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Print to file: every printout is appended to one file, whole, also when
// several programs print to it at once.

#include "platform/printers/stream_printer.h"

namespace corvalet::platform {

class FilePrinter final : public StreamPrinter {
 public:
  FilePrinter(std::string path, PrintDeadlines deadlines);
  // Ready when the file opens for appending (it is created if need be).
  std::uint8_t status(WaitHook& wait) override;
};

}  // namespace corvalet::platform
