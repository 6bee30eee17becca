#include "platform/printers/file_printer.h"

#include <fcntl.h>

#include "platform/printers/unique_fd.h"

namespace corvalet::platform {
namespace {

constexpr int kAppend = O_WRONLY | O_APPEND | O_CREAT;

}  // namespace

std::uint8_t FilePrinter::status() {
  UniqueFd fd(::open(path_.c_str(), kAppend | O_NOCTTY | O_CLOEXEC, 0666));
  return fd ? kPrinterReady : kPrinterNotSelected;
}

void FilePrinter::begin_job() {
  job_.start(path_, kAppend);
}

}  // namespace corvalet::platform
