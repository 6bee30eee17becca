// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printers/journal_printers.h"

#include <string>

#include "platform/process.h"

namespace corvalet::platform {
namespace {

// Two printers that put printouts into a shared journal, one in place of paper and one beside a
// real printer. The factories at the end hand them out as plain Printers. Only print_reading
// reaches the journal, since an entry needs the reading as well as the text. Without a journal the
// first reads as not selected, and the second is never built.
class JournalPrinter final : public Printer {
 public:
  explicit JournalPrinter(std::shared_ptr<ReadingJournal> journal) : journal_(std::move(journal)) {}

  std::uint8_t status(WaitHook&) override { return journal_ ? kPrinterReady : kPrinterNotSelected; }
  // A printout without its reading has nothing to be kept by.
  bool print(std::string_view, WaitHook&) override { return false; }
  // A journal that refuses the entry makes the printout fail, as there is no paper copy here.
  bool print_reading(std::string_view printout, const PrintedReading& reading, WaitHook&) override {
    return journal_ && journal_->keep(reading, printout).kept;
  }

 private:
  std::shared_ptr<ReadingJournal> journal_;
};

class KeepingPrinter final : public Printer {
 public:
  KeepingPrinter(std::unique_ptr<Printer> printer, std::shared_ptr<ReadingJournal> journal)
      : printer_(std::move(printer)), journal_(std::move(journal)) {}

  std::uint8_t status(WaitHook& wait) override { return printer_->status(wait); }
  bool print(std::string_view printout, WaitHook& wait) override {
    return printer_->print(printout, wait);
  }
  bool print_reading(std::string_view printout, const PrintedReading& reading,
                     WaitHook& wait) override {
    // Only what reached the paper: a printout the printer refused is printed
    // again, and kept then.
    if (!printer_->print(printout, wait)) return false;
    // Needs no null check, because keep_beside wraps a printer only when there is a journal.
    const KeepResult kept = journal_->keep(reading, printout);
    if (!kept.kept) {
      print_error_line("corvalet: the journal did not keep this printout: " + kept.why_not);
    }
    // Still a success when the journal refused: the paper is out, and false would report a
    // printout that failed.
    return true;
  }

 private:
  std::unique_ptr<Printer> printer_;
  std::shared_ptr<ReadingJournal> journal_;
};

}  // namespace

std::unique_ptr<Printer> make_journal_printer(std::shared_ptr<ReadingJournal> journal) {
  return std::make_unique<JournalPrinter>(std::move(journal));
}

std::unique_ptr<Printer> keep_beside(std::unique_ptr<Printer> printer,
                                     std::shared_ptr<ReadingJournal> journal) {
  // With no journal the caller gets its own printer back, unwrapped.
  if (!journal) return printer;
  return std::make_unique<KeepingPrinter>(std::move(printer), std::move(journal));
}

}  // namespace corvalet::platform
