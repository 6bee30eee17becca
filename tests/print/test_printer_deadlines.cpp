// SPDX-License-Identifier: GPL-2.0-or-later
// Printers that are slow, stalled, busy with another program or out of room:
// a printout either arrives whole or is given up within its deadlines, the
// window is looked at all the while, and a file never keeps a torn printout.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/printers/channel.h"
#include "support/counting_wait.h"
#include "support/harness.h"

namespace corvalet::platform {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Far beyond any deadline below: a run that takes this long has hung.
constexpr milliseconds kHung{5000};

ChannelSettings with_deadlines(int stall_ms, int job_ms) {
  ChannelSettings settings;
  settings.deadlines = {stall_ms, job_ms};
  return settings;
}

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A pipe of the smallest size, for a printout to go through its write end
// (reached by path, as a user names a pipe), optionally filled up first.
class SmallPipe {
 public:
  explicit SmallPipe(bool full) {
    int fds[2] = {-1, -1};
    if (::pipe2(fds, O_CLOEXEC) != 0) std::abort();
    reader_ = fds[0];
    writer_ = fds[1];
    capacity_ = ::fcntl(writer_, F_SETPIPE_SZ, 4096);
    if (full) {
      ::fcntl(writer_, F_SETFL, O_NONBLOCK);
      const std::string block(4096, '#');
      while (::write(writer_, block.data(), block.size()) > 0) {
      }
    }
  }
  ~SmallPipe() {
    ::close(reader_);
    ::close(writer_);
  }
  SmallPipe(const SmallPipe&) = delete;
  SmallPipe& operator=(const SmallPipe&) = delete;
  std::string path() const { return "/proc/self/fd/" + std::to_string(writer_); }
  int reader() const { return reader_; }
  int capacity() const { return capacity_; }

 private:
  int reader_ = -1;
  int writer_ = -1;
  int capacity_ = 0;
};

struct Timed {
  bool taken = false;
  milliseconds took{};
};

Timed timed_print(Printer& printer, std::string_view printout, WaitHook& wait) {
  const Clock::time_point start = Clock::now();
  Timed t;
  t.taken = printer.print(printout, wait);
  t.took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
  return t;
}

TEST(PrinterDeadlines, APrinterThatTakesNothingIsGivenUpAfterTheStallTime) {
  const SmallPipe pipe(true);
  auto printer = open_printer_channel(pipe.path(), with_deadlines(300, 60000));
  testing::CountingWait wait;
  EXPECT_EQ(printer->status(wait), 0x90) << "the reader is there; it only does not read";
  const Timed t = timed_print(*printer, std::string(1000, 'A'), wait);
  EXPECT_FALSE(t.taken);
  EXPECT_GE(t.took, milliseconds(300)) << "given up before the stall time";
  EXPECT_LT(t.took, kHung);
  EXPECT_GE(wait.calls(), 3) << "the window was not looked at while the printer stalled";
}

// A reader that takes a byte now and then never stalls, but the whole
// printout has its own deadline.
TEST(PrinterDeadlines, APrinterThatDribblesIsGivenUpAfterTheJobTime) {
  SmallPipe pipe(true);
  std::atomic<bool> done = false;
  std::thread reader([&] {
    char byte = 0;
    while (!done && ::read(pipe.reader(), &byte, 1) == 1)
      std::this_thread::sleep_for(milliseconds(5));
  });
  auto printer = open_printer_channel(pipe.path(), with_deadlines(2000, 400));
  testing::CountingWait wait;
  const Timed t = timed_print(*printer, std::string(8192, 'A'), wait);
  done = true;
  // Wakes the reader should it wait on an empty pipe.
  const int waker = ::open(pipe.path().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  (void)!::write(waker, "x", 1);
  ::close(waker);
  reader.join();
  EXPECT_FALSE(t.taken);
  EXPECT_GE(t.took, milliseconds(400));
  EXPECT_LT(t.took, kHung);
}

// Pauses shorter than the stall time are no stall: the printout, many times
// the pipe's size, arrives whole.
TEST(PrinterDeadlines, APrinterThatPausesButCatchesUpGetsEverything) {
  SmallPipe pipe(false);
  std::string printout;
  for (int i = 0; printout.size() < 40000; ++i) printout += "LINE " + std::to_string(i) + "\n\r";
  std::string received;
  std::thread reader([&] {
    char buffer[65536];
    while (received.size() < printout.size()) {
      std::this_thread::sleep_for(milliseconds(60));
      const ssize_t n = ::read(pipe.reader(), buffer, sizeof buffer);
      if (n <= 0) break;
      received.append(buffer, static_cast<std::size_t>(n));
    }
  });
  auto printer = open_printer_channel(pipe.path(), with_deadlines(1000, 30000));
  testing::CountingWait wait;
  const Timed t = timed_print(*printer, printout, wait);
  reader.join();
  EXPECT_TRUE(t.taken);
  EXPECT_EQ(received, printout);
  EXPECT_GE(wait.calls(), 2) << "the window was not looked at between the pauses";
}

// The user closes the window during a stall: the channel lets go at once
// rather than at the deadline.
TEST(PrinterDeadlines, AUserWhoStopsWaitingEndsTheJobAtOnce) {
  const SmallPipe pipe(true);
  auto printer = open_printer_channel(pipe.path(), with_deadlines(60000, 60000));
  testing::CountingWait wait(3);
  const Timed t = timed_print(*printer, std::string(1000, 'A'), wait);
  EXPECT_FALSE(t.taken);
  EXPECT_EQ(wait.calls(), 3);
  EXPECT_LT(t.took, milliseconds(1000));
}

// Another program holding the file's lock is printing to it: this printout
// waits for it, within the deadlines, and is never mixed into it.
TEST(PrinterDeadlines, APrintoutWaitsForAnotherProgramsLock) {
  testing::TempDir dir;
  const auto path = dir.path() / "paper.txt";
  std::ofstream(path) << "theirs\n";
  const int other = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);

  auto impatient = open_printer_channel(path.string(), with_deadlines(300, 60000));
  testing::CountingWait wait;
  const Timed given_up = timed_print(*impatient, "mine\n", wait);
  EXPECT_FALSE(given_up.taken);
  EXPECT_GE(given_up.took, milliseconds(300));
  EXPECT_EQ(contents(path), "theirs\n") << "written without the lock";

  std::thread release([other] {
    std::this_thread::sleep_for(milliseconds(200));
    ::close(other);
  });
  auto patient = open_printer_channel(path.string(), with_deadlines(5000, 60000));
  const Timed t = timed_print(*patient, "mine\n", wait);
  release.join();
  EXPECT_TRUE(t.taken);
  EXPECT_GE(t.took, milliseconds(150)) << "did not wait for the lock";
  EXPECT_EQ(contents(path), "theirs\nmine\n");
}

// A file that runs out of room in the middle of a printout (here the user's
// file size limit, which also raises SIGXFSZ) is cut back to where the
// printout began; the next printout that fits follows the earlier ones.
// Run in a process of its own, which the limit is set for.
int print_past_the_size_limit(const std::filesystem::path& path) {
  const rlimit limit{100, 100};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  auto printer = open_printer_channel(path.string());
  testing::CountingWait wait;
  const bool big = printer->print(std::string(500, 'A'), wait);
  const std::string after_big = contents(path);
  const bool small = printer->print("small\n", wait);
  const std::string after_small = contents(path);
  if (big) std::fprintf(stderr, "the printout that did not fit was reported taken\n");
  if (after_big != "before\n") std::fprintf(stderr, "left: %s\n", after_big.c_str());
  if (!small || after_small != "before\nsmall\n")
    std::fprintf(stderr, "then: %s\n", after_small.c_str());
  return !big && after_big == "before\n" && small && after_small == "before\nsmall\n" ? 0 : 1;
}

TEST(PrinterDeadlines, AFileThatRunsOutOfRoomKeepsNoTornPrintout) {
  testing::TempDir dir;
  const auto path = dir.path() / "paper.txt";
  std::ofstream(path) << "before\n";
  EXPECT_EXIT(std::_Exit(print_past_the_size_limit(path)), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace corvalet::platform
