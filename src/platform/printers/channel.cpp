// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/channel.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/printers/cups_printer.h"
#include "platform/printers/device_printer.h"
#include "platform/printers/file_printer.h"
#include "platform/printers/journal_printers.h"

namespace corvalet::platform {
namespace {

// Turns the printer setting into one Printer object that the caller owns. The setting is first
// parsed into a kind, with a queue name or path where it has one, and the kind then decides which
// printer is built. With no setting, the object built looks for a printer itself at each status
// read and passes calls on to a device or queue printer it owns.
constexpr std::string_view kFirstParallelPort = "lp0";
constexpr std::string_view kQueuePrefix = "cups:";
constexpr std::string_view kJournal = "journal";

// Any stat failure counts as absent, and a file of any type counts as present.
bool exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// No setting: the first parallel port while it exists, else the first USB
// printer, else the default print queue. The status read picks the channel,
// and the printout that follows it goes to the same one.
class FirstPrinter final : public Printer {
 public:
  explicit FirstPrinter(const ChannelSettings& settings)
      : settings_(settings),
        queue_(make_cups_printer(std::nullopt, settings.deadlines)),
        parallel_port_((std::filesystem::path(settings.roots.dev) / kFirstParallelPort).string()) {}

  std::uint8_t status(WaitHook& wait) override {
    // Choosing again on every status read lets a printer plugged in or removed since the last one
    // be noticed.
    choose();
    return chosen_->status(wait);
  }
  bool print(std::string_view printout, WaitHook& wait) override {
    // Only a print with no status read before it has to choose; otherwise the earlier choice
    // stands.
    if (!chosen_) choose();
    return chosen_->print(printout, wait);
  }

 private:
  void choose() {
    std::optional<std::string> port;
    if (exists(parallel_port_)) {
      port = parallel_port_;
    } else {
      port = first_usb_printer(settings_.roots);
    }
    if (!port) {
      chosen_ = queue_.get();
      return;
    }
    // The device printer is kept while the path stays the same. Replacing it destroys the object
    // chosen_ may point to, so chosen_ has to be set again below.
    if (!device_ || device_path_ != *port) {
      device_ = std::make_unique<DevicePrinter>(*port, settings_.roots, settings_.deadlines);
      device_path_ = *port;
    }
    chosen_ = device_.get();
  }

  ChannelSettings settings_;
  std::unique_ptr<Printer> queue_;
  std::string parallel_port_;
  std::unique_ptr<Printer> device_;
  std::string device_path_;
  // Not owned: points to queue_ or device_, and is null until the first choose().
  Printer* chosen_ = nullptr;
};

}  // namespace

PrinterSetting parse_printer_setting(const std::optional<std::string>& setting,
                                     const std::string& start_dir) {
  using Kind = PrinterSetting::Kind;
  if (!setting || setting->empty()) return {};
  const std::string& value = *setting;
  if (value == "cups") return {.kind = Kind::Queue};
  if (value == kJournal) return {.kind = Kind::Journal};
  if (value.starts_with(kQueuePrefix)) {
    // "cups:" with nothing after it means the default queue, just like "cups".
    std::string queue = value.substr(kQueuePrefix.size());
    return {.kind = Kind::Queue,
            .queue = queue.empty() ? std::nullopt : std::optional(std::move(queue))};
  }
  return {.kind = Kind::Path, .path = path_from_start_dir(value, start_dir)};
}

std::unique_ptr<Printer> open_printer_channel(const std::optional<std::string>& setting,
                                              const ChannelSettings& settings) {
  PrinterSetting chosen = parse_printer_setting(setting, settings.start_dir);
  switch (chosen.kind) {
    case PrinterSetting::Kind::Journal:
      return make_journal_printer(settings.journal);
    case PrinterSetting::Kind::FirstPrinter:
      return std::make_unique<FirstPrinter>(settings);
    case PrinterSetting::Kind::Queue:
      return make_cups_printer(std::move(chosen.queue), settings.deadlines);
    case PrinterSetting::Kind::Path:
      // Paths are settled below, where a device is told from a plain file.
      break;
  }
  if (names_device(chosen.path, settings.roots)) {
    return std::make_unique<DevicePrinter>(chosen.path, settings.roots, settings.deadlines);
  }
  return std::make_unique<FilePrinter>(chosen.path, settings.deadlines);
}

}  // namespace corvalet::platform
