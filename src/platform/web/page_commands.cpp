// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/web/page_commands.h"

#include "platform/web/page_bridge.h"

namespace corvalet::platform::web {
namespace {

class PageCommands final : public CommandRunner {
 public:
  // The page's music piece takes the line and answers nothing: there is
  // nothing to wait for.
  void run(std::string_view line, WaitHook& /*wait*/) override { page::command_line(line); }
};

}  // namespace

std::unique_ptr<CommandRunner> make_page_commands() {
  return std::make_unique<PageCommands>();
}

}  // namespace corvalet::platform::web
