// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The page's printer: always ready; each printout goes to the page, which
// offers it for printing and for download.

#include <memory>

#include "platform/printer.h"

namespace corvalet::platform::web {

std::unique_ptr<Printer> make_page_printer();

}  // namespace corvalet::platform::web
