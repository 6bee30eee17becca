// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/channel.h"

#include <sys/stat.h>

#include "platform/printers/cups_printer.h"
#include "platform/printers/device_printer.h"
#include "platform/printers/file_printer.h"

namespace corvalet::platform {
namespace {

constexpr std::string_view kFirstParallelPort = "/dev/lp0";
constexpr std::string_view kQueuePrefix = "cups:";

bool exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// A path under /dev names a device even while it is missing (a port not yet
// plugged in must not turn into a file); a character device elsewhere is a
// device too. Anything else is a file to print into.
bool names_device(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return S_ISCHR(info.st_mode);
  return path.starts_with("/dev/");
}

// No setting: the first parallel port while it exists, else the default
// print queue. The status read picks the channel, and the printout that
// follows it goes to the same one.
class FirstPrinter final : public Printer {
 public:
  std::uint8_t status() override {
    chosen_ =
        exists(std::string(kFirstParallelPort)) ? static_cast<Printer*>(&port_) : queue_.get();
    return chosen_->status();
  }
  void begin_job() override {
    if (!chosen_) status();
    chosen_->begin_job();
  }
  void write(std::string_view bytes) override { chosen_->write(bytes); }
  bool end_job() override { return chosen_->end_job(); }

 private:
  DevicePrinter port_{std::string(kFirstParallelPort)};
  std::unique_ptr<Printer> queue_ = make_cups_printer(std::nullopt);
  Printer* chosen_ = nullptr;
};

}  // namespace

std::unique_ptr<Printer> open_printer_channel(const std::optional<std::string>& setting) {
  if (!setting || setting->empty()) return std::make_unique<FirstPrinter>();
  const std::string& value = *setting;
  if (value == "cups") return make_cups_printer(std::nullopt);
  if (value.starts_with(kQueuePrefix)) {
    std::string queue = value.substr(kQueuePrefix.size());
    return make_cups_printer(queue.empty() ? std::nullopt : std::optional(std::move(queue)));
  }
  if (names_device(value)) return std::make_unique<DevicePrinter>(value);
  return std::make_unique<FilePrinter>(value);
}

}  // namespace corvalet::platform
