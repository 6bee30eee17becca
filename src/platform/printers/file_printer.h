#pragma once
// Print to file: every printout is appended to one file.

#include <string>

#include "platform/printer.h"
#include "platform/printers/stream_job.h"

namespace corvalet::platform {

class FilePrinter final : public Printer {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  // Ready when the file opens for appending (it is created if need be).
  std::uint8_t status() override;
  void begin_job() override;
  void write(std::string_view bytes) override { job_.write(bytes); }
  bool end_job() override { return job_.finish(); }

 private:
  std::string path_;
  StreamJob job_{};
};

}  // namespace corvalet::platform
