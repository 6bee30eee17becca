// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Print to file: every printout is appended to one file.

#include "platform/printers/stream_printer.h"

namespace corvalet::platform {

class FilePrinter final : public StreamPrinter {
 public:
  explicit FilePrinter(std::string path);
  // Ready when the file opens for appending (it is created if need be).
  std::uint8_t status() override;
};

}  // namespace corvalet::platform
