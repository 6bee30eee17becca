// SPDX-License-Identifier: GPL-2.0-or-later
// Print to file pointed at a pipe, as a user does to hand printouts to
// another program: when that program goes away in the middle of a printout,
// the reading must get the printer error and go on. A write to a pipe nobody
// reads any more raises SIGPIPE, which ends a process that does not expect
// it, reading and all.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/printers/channel.h"
#include "soak/printout_check.h"
#include "support/harness.h"

namespace corvalet {
namespace {

struct Pipe {
  int reader = -1;
  int writer = -1;
};

Pipe make_pipe() {
  int fds[2] = {-1, -1};
  if (::pipe(fds) != 0) std::abort();
  return {fds[0], fds[1]};
}

// The printer channel the program opens for the path of the pipe's write end.
// The reader end is ours; when `reader_leaves` is set it is closed when the
// printout is sent, after every status read has found it there.
class PipePrinter final : public platform::Printer {
 public:
  PipePrinter(Pipe pipe, bool reader_leaves)
      : pipe_(pipe),
        reader_leaves_(reader_leaves),
        inner_(platform::open_printer_channel("/proc/self/fd/" + std::to_string(pipe.writer))) {}
  ~PipePrinter() override {
    if (pipe_.reader >= 0) ::close(pipe_.reader);
    ::close(pipe_.writer);
  }
  std::uint8_t status(platform::WaitHook& wait) override { return inner_->status(wait); }
  bool print(std::string_view printout, platform::WaitHook& wait) override {
    if (reader_leaves_ && pipe_.reader >= 0) {
      ::close(pipe_.reader);
      pipe_.reader = -1;
    }
    return inner_->print(printout, wait);
  }

 private:
  Pipe pipe_;
  bool reader_leaves_;
  std::unique_ptr<platform::Printer> inner_;
};

constexpr const char* kPrintThenQ = "key x\nkey b\nkey p\nkey q\n";

TEST(PrinterPipe, APrintoutReachesAReaderThatStays) {
  const Pipe pipe = make_pipe();
  const int reader = ::dup(pipe.reader);
  testing::RunOptions options;
  options.printer = std::make_unique<PipePrinter>(pipe, false);
  const auto result = testing::run_script(kPrintThenQ, std::move(options));
  EXPECT_EQ(result.exit_code, 0) << "the printout should have worked and Q ended the program";
  ::fcntl(reader, F_SETFL, O_NONBLOCK);
  std::string printed;
  char buffer[4096];
  for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
    printed.append(buffer, static_cast<std::size_t>(n));
  ::close(reader);
  const auto report = soak::check_printouts(printed);
  EXPECT_EQ(report.error, "");
  EXPECT_EQ(report.printouts, 1u);
}

// The error page takes the Q after P, and the script then runs out in the
// reading: exit 3. A program killed by the broken pipe never gets there.
TEST(PrinterPipe, AReaderThatGoesAwayMidPrintoutGivesThePrinterError) {
  EXPECT_EXIT(
      {
        testing::RunOptions options;
        options.printer = std::make_unique<PipePrinter>(make_pipe(), true);
        const auto result = testing::run_script(kPrintThenQ, std::move(options));
        std::_Exit(result.exit_code == 3 ? 0 : 10 + result.exit_code);
      },
      ::testing::ExitedWithCode(0), "");
}

// A reader that is there but takes nothing (its pipe full): the printer
// error after the stall time, then the reading goes on. Before, the program
// sat in the write for as long as the reader stayed.
TEST(PrinterPipe, AReaderThatStopsReadingGivesThePrinterErrorAndTheMenuAnswers) {
  const Pipe pipe = make_pipe();
  ::fcntl(pipe.writer, F_SETPIPE_SZ, 4096);
  ::fcntl(pipe.writer, F_SETFL, O_NONBLOCK);
  const std::string block(4096, '#');
  while (::write(pipe.writer, block.data(), block.size()) > 0) {
  }
  platform::ChannelSettings settings;
  settings.deadlines.stall_ms = 200;
  testing::RunOptions options;
  options.printer =
      platform::open_printer_channel("/proc/self/fd/" + std::to_string(pipe.writer), settings);
  // The error screen takes the first Q; C then turns a card over and any key
  // goes back, and the second Q ends the program from the position menu.
  const auto result =
      testing::run_script("key x\nkey b\nkey p\nkey q\nkey c\nkey y\nkey q\n", std::move(options));
  ::close(pipe.reader);
  ::close(pipe.writer);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.state.CardNo, result.state.CardNumber[2]) << "card C was not turned over";
}

}  // namespace
}  // namespace corvalet
