#pragma once
// A parallel port such as /dev/lp0, or any other character device taken as a
// plain printer stream.

#include <string>

#include "platform/printer.h"
#include "platform/printers/stream_job.h"

namespace corvalet::platform {

class DevicePrinter final : public Printer {
 public:
  explicit DevicePrinter(std::string path) : path_(std::move(path)) {}
  // The port's status from the lp driver, read afresh. A device that does not
  // open (missing, busy, no port, no permission) reads as not selected; one
  // without the lp status, such as /dev/null, is ready once it opens.
  std::uint8_t status() override;
  void begin_job() override;
  void write(std::string_view bytes) override { job_.write(bytes); }
  bool end_job() override { return job_.finish(); }

 private:
  std::string path_;
  StreamJob job_{};
};

}  // namespace corvalet::platform
