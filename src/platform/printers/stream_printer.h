// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A printer reached through a path that takes a printout as a byte stream: a
// device or a file. Each kind says how its status reads and how a job opens.

#include <string>
#include <string_view>

#include "platform/printer.h"
#include "platform/printers/stream_job.h"

namespace corvalet::platform {

class StreamPrinter : public Printer {
 public:
  bool print(std::string_view printout, WaitHook& wait) override {
    return send_stream_printout(path_, job_flags_, printout, deadlines_, wait);
  }

 protected:
  StreamPrinter(std::string path, int job_flags, PrintDeadlines deadlines)
      : path_(std::move(path)), job_flags_(job_flags), deadlines_(deadlines) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int job_flags_ = 0;
  PrintDeadlines deadlines_{};
};

}  // namespace corvalet::platform
