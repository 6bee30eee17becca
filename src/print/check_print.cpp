// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/check_print.h"

#include "core/program.h"
#include "platform/printer.h"
#include "print/printer_error.h"
#include "print/printout.h"

namespace corvalet::print {
namespace {

// One fresh read of the first parallel port's status; no channel at all is a
// printer that is not there.
std::uint8_t read_printer_status(Program& p) {
  return p.pc.printer_status();
}

}  // namespace

std::optional<NextScreen> CheckPrint(Program& p, const catalogue::Spread& spread, InputMode mode) {
  // Three reads, each with its own test: a status that changes between them
  // is judged read by read.
  if (read_printer_status(p) == platform::kPrinterNotSelected) return Error(p, spread, mode);
  if (read_printer_status(p) == platform::kPrinterOutOfPaper) return Error(p, spread, mode);
  if (read_printer_status(p) != platform::kPrinterReady) return Error(p, spread, mode);
  // A printout the printer did not take in full is reported like a printer
  // that was not ready, rather than passing for a success.
  if (!Print(p, spread, mode)) return Error(p, spread, mode);
  return std::nullopt;
}

}  // namespace corvalet::print
