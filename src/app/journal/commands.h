// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The journal command's subcommands, one table: name, options, synopsis,
// what it does, and the routine that does it.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/environment.h"
#include "app/journal/command_line.h"
#include "app/journal/output.h"
#include "platform/journal/journal_store.h"

namespace corvalet::app::journal {

// How the command ends (its exit status).
enum class Outcome {
  Done = 0,
  JournalFailed = 1,  // the journal could not be read or written: locked, read-only, full
  Usage = 2,          // a command line it cannot use: a bad number, card, date or spread
  NoEntry = 3,        // no entry of that number
  Refused = 4,        // the file is not a journal, or a newer journal; left untouched
  PrinterFailed = 5,  // the printer was not ready or did not take the printout
};

// A command that ends otherwise than Done, with a message for stderr.
class CommandFailure : public std::runtime_error {
 public:
  CommandFailure(Outcome outcome, const std::string& what)
      : std::runtime_error(what), outcome_(outcome) {}
  Outcome outcome() const { return outcome_; }

 private:
  Outcome outcome_;
};

struct Context {
  std::string journal_path;
  const Environment& env;  // the printer and the clock, as the program reads them
  Output& out;
};

struct Command {
  std::string_view name;
  std::string_view options;   // for parse_command_line
  std::string_view synopsis;  // after the name, for --help
  std::string_view summary;
  void (*run)(Context& context, const CommandLine& line);
};

std::span<const Command> commands();
// Entry `number`; a NoEntry failure when there is none, in a journal that is
// not there yet as well.
platform::journal::Entry stored_entry(const Context& context, std::int64_t number);
std::string help_text(std::string_view journal_path);

// `print N`: the entry's printout, byte for byte, through the printer
// channel CORVALET_PRINTER names, as the program prints (print_entry.cpp).
void print_entry(Context& context, const CommandLine& line);

}  // namespace corvalet::app::journal
