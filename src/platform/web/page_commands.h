// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Command lines on the page: handed to its music piece, which takes the music
// program's lines and returns at once.

#include <memory>

#include "platform/command_runner.h"

namespace corvalet::platform::web {

std::unique_ptr<CommandRunner> make_page_commands();

}  // namespace corvalet::platform::web
