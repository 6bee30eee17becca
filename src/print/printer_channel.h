#pragma once
// Chooses the printer channel from CORVALET_PRINTER.

#include <memory>
#include <optional>
#include <string>

#include "platform/printer.h"

namespace corvalet::print {

std::unique_ptr<platform::Printer> open_printer_channel(const std::optional<std::string>& setting);

}  // namespace corvalet::print
