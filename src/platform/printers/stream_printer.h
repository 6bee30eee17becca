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
  void begin_job() override { job_.start(path_, job_flags_); }
  void write(std::string_view bytes) override { job_.write(bytes); }
  bool end_job() override { return job_.finish(); }

 protected:
  StreamPrinter(std::string path, int job_flags) : path_(std::move(path)), job_flags_(job_flags) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int job_flags_ = 0;
  StreamJob job_{};
};

}  // namespace corvalet::platform
