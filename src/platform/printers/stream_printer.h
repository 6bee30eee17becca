// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A printer reached through a path that takes a printout as a byte stream: a
// device or a file. Each kind says how its status reads and how a job opens.

#include <string>
#include <string_view>

#include "platform/printer.h"
#include "platform/printers/failure_note.h"
#include "platform/printers/stream_job.h"

namespace corvalet::platform {

class StreamPrinter : public Printer {
 public:
  bool print(std::string_view printout, WaitHook& wait) override {
    const StreamJobEnd end = send_stream_printout(path_, job_flags_, printout, deadlines_, wait);
    note_.result(end.taken, end.failure);
    return end.taken;
  }

 protected:
  StreamPrinter(std::string path, int job_flags, PrintDeadlines deadlines)
      : path_(path), job_flags_(job_flags), deadlines_(deadlines), note_(std::move(path)) {}
  const std::string& path() const { return path_; }
  // Says why a status read found the printer not ready, or that it is.
  void status_read(std::uint8_t status, std::string_view why) {
    note_.result(status == kPrinterReady, why);
  }

 private:
  std::string path_;
  int job_flags_ = 0;
  PrintDeadlines deadlines_{};
  FailureNote note_;
};

}  // namespace corvalet::platform
