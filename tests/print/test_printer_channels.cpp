// SPDX-License-Identifier: GPL-2.0-or-later
// The printer channels behind the platform layer: the status byte each one
// reports and whether a printout reaches it in full.

#include <gtest/gtest.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/printers/channel.h"
#include "platform/printers/device_paths.h"
#include "platform/printers/lp_status.h"
#include "platform/printers/queue_status.h"
#include "support/counting_wait.h"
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

TEST(UsbLpStatus, BecomesTheBiosStatusByte) {
  struct Case {
    int port_status;
    std::uint8_t bios;
  };
  const Case cases[] = {
      {0x18, 0x90},  // ready: selected, no error
      {0xDF, 0x90},  // bits the USB printer class does not define are dropped
      {0x38, 0x38},  // paper empty wins over selected and no error
      {0x30, 0x38}, {0x20, 0x38}, {0x08, 0x80},  // off line
      {0x10, 0x80},                              // selected, but in error
      {0x00, 0x80},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bios_status_from_usblp(c.port_status), c.bios) << c.port_status;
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

// One status read and one printout; true when the channel took it all.
std::uint8_t status_of(Printer& printer) {
  testing::CountingWait wait;
  return printer.status(wait);
}
bool print_job(Printer& printer, std::string_view printout) {
  testing::CountingWait wait;
  return printer.print(printout, wait);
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
  EXPECT_EQ(status_of(*printer), 0x90);
  EXPECT_TRUE(print_job(*printer, "A \n\rB\n\n\r"));
  EXPECT_TRUE(print_job(*printer, "A \n\r"));
  EXPECT_EQ(contents(path), "before\nA \n\rB\n\n\rA \n\r");
}

// The setting as the user wrote it, read in one place: the launchers pass it
// on untouched, with the folder they were started in. Any word that is not
// cups or cups:QUEUE is a path, and a relative one is from that folder.
TEST(ChannelChoice, TheSettingNamesTheFirstPrinterAQueueOrAPathFromTheStartFolder) {
  using Kind = PrinterSetting::Kind;
  struct Case {
    std::optional<std::string> setting;
    std::string start_dir;
    Kind kind;
    std::optional<std::string> queue;
    std::string path;
  };
  const Case cases[] = {
      {std::nullopt, "/home/u", Kind::FirstPrinter, std::nullopt, ""},
      {"", "/home/u", Kind::FirstPrinter, std::nullopt, ""},
      {"cups", "/home/u", Kind::Queue, std::nullopt, ""},
      {"cups:", "/home/u", Kind::Queue, std::nullopt, ""},
      {"cups:desk", "/home/u", Kind::Queue, "desk", ""},
      {"cups:cups:x", "/home/u", Kind::Queue, "cups:x", ""},
      {"/dev/lp0", "/home/u", Kind::Path, std::nullopt, "/dev/lp0"},
      {"readings.txt", "/home/u", Kind::Path, std::nullopt, "/home/u/readings.txt"},
      {"sub/readings.txt", "/home/u/", Kind::Path, std::nullopt, "/home/u/sub/readings.txt"},
      {"readings.txt", "", Kind::Path, std::nullopt, "readings.txt"},
      {"cupsx", "/home/u", Kind::Path, std::nullopt, "/home/u/cupsx"},
      {"CUPS", "/home/u", Kind::Path, std::nullopt, "/home/u/CUPS"},
      {"./cups", "/home/u", Kind::Path, std::nullopt, "/home/u/./cups"},
      {"dev/lp0", "/home/u", Kind::Path, std::nullopt, "/home/u/dev/lp0"},
  };
  for (const Case& c : cases) {
    const PrinterSetting got = parse_printer_setting(c.setting, c.start_dir);
    const std::string what = c.setting.value_or("(unset)") + " from " + c.start_dir;
    EXPECT_EQ(got.kind, c.kind) << what;
    EXPECT_EQ(got.queue, c.queue) << what;
    EXPECT_EQ(got.path, c.path) << what;
  }
}

TEST(FileChannel, ARelativePathIsAFileInTheStartFolder) {
  testing::TempDir dir;
  ChannelSettings settings;
  settings.start_dir = dir.path().string();
  auto printer = open_printer_channel(std::string("paper.txt"), settings);
  EXPECT_EQ(status_of(*printer), 0x90);
  EXPECT_TRUE(print_job(*printer, "A \n\r"));
  EXPECT_EQ(contents(dir.path() / "paper.txt"), "A \n\r");
}

TEST(FileChannel, APathThatCannotBeWrittenIsNotReadyAndLosesTheJob) {
  testing::TempDir dir;
  for (const auto& path : {dir.path() / "no-such-folder" / "paper.txt", dir.path()}) {
    auto printer = open_printer_channel(path.string());
    EXPECT_EQ(status_of(*printer), 0x80) << path;
    EXPECT_FALSE(print_job(*printer, "A \n\r")) << path;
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
    EXPECT_EQ(status_of(*printer), c.status) << c.path;
    EXPECT_EQ(print_job(*printer, "A \n\r"), c.job_arrives) << c.path;
  }
  EXPECT_FALSE(std::filesystem::exists("/dev/corvalet-no-port"));
}

TEST(QueueChannel, NoServerIsNotReadyAndLosesTheJob) {
  // Nothing listens on port 1.
  ::setenv("CUPS_SERVER", "127.0.0.1:1", 1);
  for (const char* setting : {"cups", "cups:corvalet"}) {
    auto printer = open_printer_channel(std::string(setting));
    EXPECT_EQ(status_of(*printer), 0x80) << setting;
    EXPECT_FALSE(print_job(*printer, "A \n\r")) << setting;
  }
  ChannelSettings no_ports;
  no_ports.roots.dev = "/corvalet-no-such-folder";
  EXPECT_EQ(status_of(*open_printer_channel(std::nullopt, no_ports)), 0x80)
      << "no port and no server";
}

// Every channel that fails says why on stderr, in one line naming the
// channel, and says it once: a print request reads the status up to three
// times, and a user may try again and again. A job that fails after a ready
// status read is a new failure, said again.
TEST(FailureLines, EachChannelSaysWhyOnceNamingItself) {
  ::setenv("CUPS_SERVER", "127.0.0.1:1", 1);
  testing::TempDir dir;
  const std::string missing = (dir.path() / "no-such-folder" / "paper.txt").string();
  struct Case {
    std::string setting;
    bool status_ready;
    std::string line_start;
    int lines;
  };
  const Case cases[] = {
      {"cups", false, "corvalet: printer cups: cannot connect to the print server 127.0.0.1:1", 1},
      {"cups:desk", false, "corvalet: printer cups:desk: cannot connect", 1},
      {missing, false, "corvalet: printer " + missing + ": cannot open: No such file", 1},
      {"/dev/corvalet-no-port", false, "corvalet: printer /dev/corvalet-no-port: cannot open", 1},
      {"/dev/full", true, "corvalet: printer /dev/full: cannot write: No space left", 3},
  };
  for (const Case& c : cases) {
    auto printer = open_printer_channel(c.setting);
    ::testing::internal::CaptureStderr();
    for (int request = 0; request < 3; ++request) {
      for (int read = 0; read < 3; ++read) status_of(*printer);
      if (c.status_ready) print_job(*printer, "A \n\r");
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    std::istringstream lines(said);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      EXPECT_TRUE(line.starts_with(c.line_start)) << c.setting << ": " << line;
      EXPECT_LT(line.size(), 160U) << "not short: " << line;
    }
    EXPECT_EQ(count, c.lines) << c.setting << ":\n" << said;
  }
}

// A missing path in the device folder is a device not yet plugged in and is
// never created; a missing path on another file system mounted there, such
// as the memory file system /dev/shm, is a file like any other.
TEST(ChannelChoice, AMissingPathIsADeviceOnlyWhereDevicesLive) {
  const std::string shm_file = "/dev/shm/corvalet-test-" + std::to_string(::getpid()) + ".txt";
  if (!std::filesystem::is_directory("/dev/shm")) GTEST_SKIP() << "no /dev/shm";
  std::filesystem::remove(shm_file);
  auto printer = open_printer_channel(shm_file);
  EXPECT_EQ(status_of(*printer), 0x90);
  EXPECT_TRUE(print_job(*printer, "A \n\r"));
  EXPECT_EQ(contents(shm_file), "A \n\r");
  std::filesystem::remove(shm_file);

  testing::TempDir dir;
  const DeviceRoots fake{(dir.path() / "dev").string(), (dir.path() / "sys").string()};
  std::filesystem::create_directories(dir.path() / "dev");
  std::ofstream(dir.path() / "dev/plain") << "";
  struct Case {
    std::string path;
    bool device;
  };
  const Case cases[] = {
      {"/dev/null", true},                              // a character device anywhere
      {fake.dev + "/lp7", true},                        // missing, in the device folder
      {fake.dev + "/usb/lp0", true},                    // missing, its folder too
      {fake.dev + "/plain", false},                     // there, and not a device
      {(dir.path() / "readings.txt").string(), false},  // missing, elsewhere
      {fake.dev + "/../readings.txt", false},           // out of the device folder again
  };
  for (const Case& c : cases) EXPECT_EQ(names_device(c.path, fake), c.device) << c.path;
}

TEST(ChannelChoice, TheDeviceTreeTellsAUsbPrinterFromAParallelPort) {
  testing::TempDir dir;
  const DeviceRoots fake{(dir.path() / "dev").string(), (dir.path() / "sys").string()};
  const auto driver_link = [&](const char* device, const char* driver) {
    const auto folder = dir.path() / "sys/dev/char" / device / "device";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(dir.path() / "sys/bus/drivers" / driver);
    std::filesystem::create_directory_symlink(
        std::filesystem::path("../../../../bus/drivers") / driver, folder / "driver");
  };
  driver_link("180:0", "usblp");
  driver_link("6:0", "lp");
  struct Case {
    std::string path;
    dev_t device;
    LpDriver driver;
  };
  const Case cases[] = {
      // The tree answers for the device, whatever the node is called.
      {"/dev/usblp-kitchen", makedev(180, 0), LpDriver::Usb},
      {"/dev/usb/lp0", makedev(6, 0), LpDriver::Parallel},
      // Without an answer from the tree, the path tells.
      {"/dev/usb/lp3", makedev(180, 3), LpDriver::Usb},
      {"/dev/usblp1", makedev(180, 1), LpDriver::Usb},
      {"/dev/lp1", makedev(6, 1), LpDriver::Parallel},
  };
  for (const Case& c : cases) EXPECT_EQ(lp_driver(c.path, c.device, fake), c.driver) << c.path;
}

// Unset: /dev/lp0 while it is there, else the lowest-numbered USB printer,
// else the default print queue. Plain files stand in for the device nodes,
// and the printout shows which one was chosen.
TEST(ChannelChoice, UnsetTriesTheParallelPortThenUsbThenTheQueue) {
  ::setenv("CUPS_SERVER", "127.0.0.1:1", 1);
  testing::TempDir dir;
  const auto dev = dir.path() / "dev";
  std::filesystem::create_directories(dev / "usb");
  for (const char* node : {"lp0", "usb/lp10", "usb/lp2", "usb/lpt", "usb/hiddev0"})
    std::ofstream(dev / node) << "";
  ChannelSettings settings;
  settings.roots = {dev.string(), (dir.path() / "sys").string()};
  auto printer = open_printer_channel(std::nullopt, settings);

  // A plain file answers no port status: ready as a parallel port, not
  // selected as a USB printer.
  EXPECT_EQ(status_of(*printer), 0x90);
  EXPECT_TRUE(print_job(*printer, "first"));
  EXPECT_EQ(contents(dev / "lp0"), "first");
  std::filesystem::remove(dev / "lp0");
  EXPECT_EQ(status_of(*printer), 0x80);
  EXPECT_TRUE(print_job(*printer, "second"));
  EXPECT_EQ(contents(dev / "usb/lp2"), "second");
  EXPECT_EQ(contents(dev / "usb/lp10"), "");

  std::filesystem::remove_all(dev / "usb");
  EXPECT_EQ(status_of(*printer), 0x80) << "the queue, and no server";
  EXPECT_FALSE(print_job(*printer, "third"));
}

}  // namespace
}  // namespace corvalet::platform
