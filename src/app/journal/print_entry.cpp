// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/journal/commands.h"
#include "platform/printers/channel.h"

namespace corvalet::app::journal {
namespace {

// A command has no window to keep answering while the printer is slow; the
// channel's own deadlines end a stalled job.
class NoWindow final : public platform::WaitHook {
 public:
  bool keep_waiting() override { return true; }
};

}  // namespace

// Both usage checks come first, so a wrong word count or a journal setting ends in a UsageError
// before the entry is read or a channel opened.
void print_entry(Context& context, const CommandLine& line) {
  if (line.words.size() != 1) throw UsageError("expected an entry number");
  const std::int64_t number = entry_number(line.words[0]);
  const Environment& env = context.env;
  if (platform::parse_printer_setting(env.printer, env.start_dir).kind ==
      platform::PrinterSetting::Kind::Journal) {
    throw UsageError("CORVALET_PRINTER=journal is the journal itself: name a printer to print on");
  }
  const platform::journal::Entry entry = stored_entry(context, number);
  platform::ChannelSettings settings;
  settings.deadlines = env.print_deadlines;
  settings.start_dir = env.start_dir;
  // The Journal kind was turned away above, so settings.journal stays unset here.
  const auto printer = platform::open_printer_channel(env.printer, settings);
  NoWindow wait;
  // Asked before anything is sent, so a printer that is not ready gets no part of the job.
  if (printer->status(wait) != platform::kPrinterReady) {
    throw CommandFailure(Outcome::PrinterFailed, "the printer is not ready");
  }
  // False means the printout was not taken whole. The outcome is the same as for a printer that is
  // not ready; only the message tells them apart.
  if (!printer->print(entry.printout, wait)) {
    throw CommandFailure(Outcome::PrinterFailed, "the printer did not take the whole printout");
  }
}

}  // namespace corvalet::app::journal
