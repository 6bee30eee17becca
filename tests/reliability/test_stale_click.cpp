// SPDX-License-Identifier: GPL-2.0-or-later
// A click made while a page waits for a key does nothing then, and must not
// act later either: the user clicked at a page that ignores clicks, pressed a
// key to leave it, and expects the menu as it was, not the click carried out
// wherever the pointer happens to be.
//
// Each script clicks the Quit cell while a page waits, presses a key to leave
// the page and then a key the menu ignores; the run must end only because
// the script does (exit 3), not by Quit (exit 0).

#include <gtest/gtest.h>

#include "platform/printers/channel.h"
#include "support/harness.h"

namespace corvalet {
namespace {

testing::RunResult run_mouse(const std::string& script,
                             std::unique_ptr<platform::Printer> printer = {}) {
  testing::RunOptions options;
  options.mouse = true;
  options.printer = std::move(printer);
  return testing::run_script(script, std::move(options));
}

TEST(StaleClick, AClickOnTheWisdomPageIsNotCarriedOutAfterIt) {
  // Z. Info on the main menu, a click on Q. Quit while the page shows.
  EXPECT_EQ(run_mouse("key x\nclick 600 26\nclick 40 10\nkey x\nkey a\n").exit_code, 3);
}

TEST(StaleClick, AClickOnASpreadsHelpPageIsNotCarriedOutAfterIt) {
  // A. Star from the main menu, its Info cell, a click on Quit meanwhile.
  EXPECT_EQ(run_mouse("key x\nclick 50 43\nclick 600 26\nclick 40 10\nkey x\nkey a\n").exit_code,
            3);
}

TEST(StaleClick, AClickOnThePrinterErrorIsNotCarriedOutAfterIt) {
  // Print with no printer there, a click on Quit while the error shows.
  EXPECT_EQ(run_mouse("key x\nclick 50 43\nclick 40 26\nclick 40 10\nkey x\nkey a\n",
                      platform::open_printer_channel("/dev/lp9-not-there"))
                .exit_code,
            3);
}

TEST(StaleClick, AClickInTheCardLookupIsNotCarriedOutAfterIt) {
  // L. Manual, a click on Quit while the lookup reads its number, Esc back.
  EXPECT_EQ(run_mouse("key x\nclick 580 59\nclick 40 10\nkey esc\nkey a\n").exit_code, 3);
}

// The same scripts with the pointer only moved onto Quit: the menus stay.
TEST(StaleClick, WithoutTheClickTheMenusStay) {
  EXPECT_EQ(run_mouse("key x\nclick 600 26\nmove 40 10\nkey x\nkey a\n").exit_code, 3);
  EXPECT_EQ(run_mouse("key x\nclick 50 43\nclick 600 26\nmove 40 10\nkey x\nkey a\n").exit_code, 3);
  EXPECT_EQ(run_mouse("key x\nclick 580 59\nmove 40 10\nkey esc\nkey a\n").exit_code, 3);
}

}  // namespace
}  // namespace corvalet
