// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/web/page_printer.h"

#include "platform/web/page_bridge.h"

namespace corvalet::platform::web {
namespace {

// Passes the printout to the page and reports success at once, whatever the page then does with
// it; with nothing to wait for, the hook goes unused.
class PagePrinter final : public Printer {
 public:
  std::uint8_t status(WaitHook& /*wait*/) override { return kPrinterReady; }
  bool print(std::string_view printout, WaitHook& /*wait*/) override {
    page::printout(printout);
    return true;
  }
};

}  // namespace

std::unique_ptr<Printer> make_page_printer() {
  return std::make_unique<PagePrinter>();
}

}  // namespace corvalet::platform::web
