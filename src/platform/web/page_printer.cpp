// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/web/page_printer.h"

#include <string>

#include "platform/web/page_bridge.h"

namespace corvalet::platform::web {
namespace {

class PagePrinter final : public Printer {
 public:
  std::uint8_t status() override { return kPrinterReady; }
  void begin_job() override { job_.clear(); }
  void write(std::string_view bytes) override { job_.append(bytes); }
  bool end_job() override {
    page::printout(job_);
    job_.clear();
    return true;
  }

 private:
  std::string job_;
};

}  // namespace

std::unique_ptr<Printer> make_page_printer() {
  return std::make_unique<PagePrinter>();
}

}  // namespace corvalet::platform::web
