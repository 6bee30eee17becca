#include "print/printer_channel.h"

namespace corvalet::print {
namespace {

// Until a channel is configured, the printer reads as not selected.
class AbsentPrinter final : public platform::Printer {
 public:
  std::uint8_t status() override { return 0x80; }
  void begin_job() override {}
  void write(std::string_view) override {}
  bool end_job() override { return false; }
};

}  // namespace

std::unique_ptr<platform::Printer> open_printer_channel(const std::optional<std::string>&) {
  return std::make_unique<AbsentPrinter>();
}

}  // namespace corvalet::print
