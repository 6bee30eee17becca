// SPDX-License-Identifier: GPL-2.0-or-later
// corvalet-journal: the journal of readings from the command line.

#include <exception>
#include <string>
#include <vector>

#include "app/environment.h"
#include "app/journal/commands.h"
#include "app/journal_place.h"
#include "platform/closed_pipes.h"
#include "platform/journal/journal_error.h"
#include "platform/process.h"

namespace {

using corvalet::app::journal::Outcome;

void say(const std::string& message) {
  corvalet::platform::print_error_line("corvalet-journal: " + message);
}

// Without a default case, a compiler can warn when a new fault is added and not sorted here. The
// return after the switch covers the faults that break out of it.
Outcome outcome_of(corvalet::platform::journal::Fault fault) {
  using corvalet::platform::journal::Fault;
  switch (fault) {
    case Fault::NotAJournal:
    case Fault::Newer:
      return Outcome::Refused;
    case Fault::Missing:
      return Outcome::NoEntry;
    case Fault::Busy:
    case Fault::CannotWrite:
    case Fault::Other:
      break;
  }
  return Outcome::JournalFailed;
}

int run(const std::vector<std::string>& args) {
  using namespace corvalet::app;
  using namespace corvalet::app::journal;
  const Environment env = read_environment(&corvalet::platform::environment_variable);
  const JournalPlace place =
      journal_place(&corvalet::platform::environment_variable, env.start_dir);
  // Help comes before the command is looked up and before the journal's place is checked, so it
  // works with no usable place. An empty command line gets help too and ends with 0, and from here
  // on args[0] exists.
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    Output out;
    out << help_text(place.path);
    return out.flush() ? 0 : static_cast<int>(Outcome::JournalFailed);
  }
  const Command* command = nullptr;
  for (const Command& c : commands())
    if (c.name == args[0]) command = &c;
  if (!command) {
    say("no command \"" + args[0] + "\" (corvalet-journal --help lists them)");
    return static_cast<int>(Outcome::Usage);
  }
  // Checked after the command's name, so a mistyped command is reported as such even when the
  // place is wrong as well.
  if (!place.error.empty()) {
    say(place.error);
    return static_cast<int>(Outcome::JournalFailed);
  }
  try {
    // The options are checked against the chosen command's own list, inside the try, so that a
    // refusal reaches the UsageError handler.
    const CommandLine line = parse_command_line({args.begin() + 1, args.end()}, command->options);
    // Declared inside the try: when a command throws, its destructor sends out what was gathered
    // before the handler prints the message.
    Output out;
    Context context{.journal_path = place.path, .env = env, .out = out};
    command->run(context, line);
    // Writing with << reports no failure, so this is where a full disk or a closed pipe turns into
    // an exit status.
    if (!out.flush()) {
      say("the output could not be written");
      return static_cast<int>(Outcome::JournalFailed);
    }
    return 0;
  } catch (const UsageError& e) {
    // The command's synopsis is added here, so the code that throws only has to say what was
    // wrong.
    say(std::string(command->name) + ": " + e.what() + " (usage: corvalet-journal " +
        std::string(command->name) + " " + std::string(command->synopsis) + ")");
    return static_cast<int>(Outcome::Usage);
  } catch (const CommandFailure& e) {
    say(e.what());
    return static_cast<int>(e.outcome());
  } catch (const corvalet::platform::journal::JournalError& e) {
    say(e.what());
    return static_cast<int>(outcome_of(e.fault()));
  } catch (const std::exception& e) {
    // Stands last because UsageError and CommandFailure are std::exceptions too; placed earlier,
    // it would take them and lose their exit statuses.
    say(e.what());
    return static_cast<int>(Outcome::JournalFailed);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before run(), which may write to a pipe straight away.
  corvalet::platform::keep_running_on_closed_pipes();
  return run(std::vector<std::string>(argv + 1, argv + argc));
}
