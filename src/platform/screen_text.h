// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a screen says, as a backend hands it on: to the window title, to a
// page's screen reader, to a test.

#include <string>
#include <vector>

namespace corvalet::platform {

struct ScreenText {
  std::string name;                // the screen's name; empty when it has none
  std::vector<std::string> lines;  // UTF-8, in reading order
  friend bool operator==(const ScreenText&, const ScreenText&) = default;
};

}  // namespace corvalet::platform
