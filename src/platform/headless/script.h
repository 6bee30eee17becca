// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The input script that drives a headless run, one command a line.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/backend.h"

namespace corvalet::platform::headless {

struct KeyCommand {
  KeyStroke stroke{};
};
struct MoveCommand {
  int x = 0;
  int y = 0;
};
struct ButtonCommand {
  bool down = false;
};
struct ClickCommand {
  int x = 0;
  int y = 0;
};
struct WaitCommand {
  int duration_ms = 0;
};
struct SnapCommand {
  std::string path;
};
struct CloseCommand {};

using Command = std::variant<KeyCommand, MoveCommand, ButtonCommand, ClickCommand, WaitCommand,
                             SnapCommand, CloseCommand>;

struct ParsedScript {
  std::vector<Command> commands;
  std::string error;  // first bad line, empty when the whole script parsed
};

// `text STRING` becomes one key command per character.
ParsedScript parse_script(std::string_view source);

}  // namespace corvalet::platform::headless
