// SPDX-License-Identifier: GPL-2.0-or-later
// The printer channels behind the platform layer: the status byte each one
// reports and whether a printout reaches it in full.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/printers/channel.h"
#include "platform/printers/lp_status.h"
#include "platform/printers/queue_status.h"
#include "support/harness.h"

namespace corvalet::platform {
namespace {

TEST(LpStatus, BecomesTheBiosStatusByte) {
  struct Case {
    int lp_register;
    std::uint8_t bios;
  };
  const Case cases[] = {
      {0xD8, 0x90},                 // ready: not busy, acknowledge and error lines high, selected
      {0xDF, 0x90},                 // the unused bits and the time-out bit are dropped
      {0x58, 0x10},                 // busy
      {0xC8, 0x80},                 // off line
      {0x70, 0x38},                 // out of paper: busy, paper out, selected, error line low
      {0xD0, 0x98},                 // error line low
      {0x98, 0xD0},                 // acknowledge line low
      {0x00, 0x48}, {0x1FF, 0xB0},  // only the low byte is a register
  };
  for (const Case& c : cases)
    EXPECT_EQ(bios_status_from_lp(c.lp_register), c.bios) << c.lp_register;
}

TEST(QueueStatus, BecomesTheBiosStatusByte) {
  using S = QueueState;
  struct Case {
    std::optional<QueueReport> report;
    std::uint8_t bios;
  };
  const Case cases[] = {
      {std::nullopt, 0x80},  // no server, or no such queue
      {QueueReport{S::Idle, true, {"none"}}, 0x90},
      {QueueReport{S::Processing, true, {}}, 0x90},
      {QueueReport{S::Idle, true, {"media-low-warning", "toner-low-report"}}, 0x90},
      {QueueReport{S::Stopped, true, {"paused"}}, 0x80},
      {QueueReport{S::Idle, true, {"paused"}}, 0x80},
      {QueueReport{S::Idle, false, {"none"}}, 0x80},
      {QueueReport{S::Processing, true, {"offline-report"}}, 0x80},
      {QueueReport{S::Idle, true, {"media-empty-error"}}, 0x38},
      {QueueReport{S::Processing, true, {"media-needed"}}, 0x38},
      {QueueReport{S::Stopped, false, {"paused", "media-empty"}}, 0x38},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bios_status_from_queue(c.report), c.bios)
        << (c.report ? ::testing::PrintToString(c.report->reasons) : "no report");
  }
}

// One printout of the given lines; true when the channel took it all.
bool print_job(Printer& printer, std::initializer_list<std::string_view> lines) {
  printer.begin_job();
  for (std::string_view line : lines) printer.write(line);
  return printer.end_job();
}

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(FileChannel, AppendsEveryPrintoutAsItIs) {
  testing::TempDir dir;
  const auto path = dir.path() / "paper.txt";
  std::ofstream(path) << "before\n";
  auto printer = open_printer_channel(path.string());
  EXPECT_EQ(printer->status(), 0x90);
  EXPECT_TRUE(print_job(*printer, {"A \n\r", "B\n\n\r"}));
  EXPECT_TRUE(print_job(*printer, {"A \n\r"}));
  EXPECT_EQ(contents(path), "before\nA \n\rB\n\n\rA \n\r");
}

TEST(FileChannel, APathThatCannotBeWrittenIsNotReadyAndLosesTheJob) {
  testing::TempDir dir;
  for (const auto& path : {dir.path() / "no-such-folder" / "paper.txt", dir.path()}) {
    auto printer = open_printer_channel(path.string());
    EXPECT_EQ(printer->status(), 0x80) << path;
    EXPECT_FALSE(print_job(*printer, {"A \n\r"})) << path;
  }
}

TEST(DeviceChannel, StatusAndWholeJobs) {
  struct Case {
    const char* path;
    std::uint8_t status;
    bool job_arrives;
  };
  const Case cases[] = {
      {"/dev/null", 0x90, true},               // a plain stream: ready once it opens
      {"/dev/full", 0x90, false},              // opens, but no byte gets through
      {"/dev/corvalet-no-port", 0x80, false},  // a missing device is never created
  };
  for (const Case& c : cases) {
    auto printer = open_printer_channel(std::string(c.path));
    EXPECT_EQ(printer->status(), c.status) << c.path;
    EXPECT_EQ(print_job(*printer, {"A \n\r"}), c.job_arrives) << c.path;
  }
  EXPECT_FALSE(std::filesystem::exists("/dev/corvalet-no-port"));
}

TEST(QueueChannel, NoServerIsNotReadyAndLosesTheJob) {
  // Nothing listens on port 1.
  ::setenv("CUPS_SERVER", "127.0.0.1:1", 1);
  for (const char* setting : {"cups", "cups:corvalet"}) {
    auto printer = open_printer_channel(std::string(setting));
    EXPECT_EQ(printer->status(), 0x80) << setting;
    EXPECT_FALSE(print_job(*printer, {"A \n\r"})) << setting;
  }
  if (!std::filesystem::exists("/dev/lp0")) {
    EXPECT_EQ(open_printer_channel(std::nullopt)->status(), 0x80) << "no port and no server";
  }
}

}  // namespace
}  // namespace corvalet::platform
