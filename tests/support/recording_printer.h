// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A printer for tests: it answers status reads from a list and keeps every
// byte it is given, in a log the test still holds once the program owns the
// printer.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/printer.h"

namespace corvalet::testing {

struct PrinterLog {
  std::deque<std::uint8_t> statuses;  // answered in order; then ready
  int status_reads = 0;
  int jobs = 0;
  bool refuse_jobs = false;  // print reports the job lost
  std::string bytes;
};

class RecordingPrinter final : public platform::Printer {
 public:
  explicit RecordingPrinter(std::shared_ptr<PrinterLog> log) : log_(std::move(log)) {}
  std::uint8_t status(platform::WaitHook&) override {
    ++log_->status_reads;
    if (log_->statuses.empty()) return platform::kPrinterReady;
    const std::uint8_t s = log_->statuses.front();
    log_->statuses.pop_front();
    return s;
  }
  bool print(std::string_view printout, platform::WaitHook&) override {
    ++log_->jobs;
    log_->bytes.append(printout);
    return !log_->refuse_jobs;
  }

 private:
  std::shared_ptr<PrinterLog> log_;
};

inline std::unique_ptr<platform::Printer> recording_printer(
    const std::shared_ptr<PrinterLog>& log) {
  return std::make_unique<RecordingPrinter>(log);
}

}  // namespace corvalet::testing
