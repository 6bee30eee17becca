// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Chooses the printer channel from the CORVALET_PRINTER setting:
//   unset or empty  /dev/lp0 when it exists, else the first USB printer
//                   (/dev/usb/lp*), else the user's default print queue
//   cups            the user's default print queue, as lp would choose it
//   cups:QUEUE      that print queue
//   a device path   a character device such as a printer port, or a path in
//                   the device folder whose device is not plugged in
//   journal         the journal of readings alone (ChannelSettings::journal)
//   any other path  print to file: each printout is appended to it
// A relative path is taken from the folder the user started the program in.
// This is the one place that reads the setting: the launchers pass it on as
// it is.

#include <memory>
#include <optional>
#include <string>

#include "platform/printer.h"
#include "platform/printers/device_paths.h"
#include "platform/reading_journal.h"

namespace corvalet::platform {

struct ChannelSettings {
  DeviceRoots roots{};
  PrintDeadlines deadlines{};
  // The folder the user started the program in (CORVALET_START_DIR); empty:
  // relative paths are taken from the current folder.
  std::string start_dir;
  // The journal of readings, for the setting "journal" (keep_beside, in
  // journal_printers.h, puts it beside any other channel).
  std::shared_ptr<ReadingJournal> journal;
};

// What a setting names.
struct PrinterSetting {
  enum class Kind { FirstPrinter, Queue, Path, Journal };
  Kind kind = Kind::FirstPrinter;
  std::optional<std::string> queue;  // Queue: its name; none for the default queue
  std::string path;                  // Path: a device or a file, from the start folder
};
PrinterSetting parse_printer_setting(const std::optional<std::string>& setting,
                                     const std::string& start_dir);

std::unique_ptr<Printer> open_printer_channel(const std::optional<std::string>& setting,
                                              const ChannelSettings& settings = {});

}  // namespace corvalet::platform
