// SPDX-License-Identifier: GPL-2.0-or-later
// Random input for a long time, in-process: the program must not crash, must
// end only when its input says so, must keep its heap, resident memory and
// stack flat however long it runs, and every printout must come out whole.
//
// CORVALET_SOAK_ACTIONS (default 100000) sets how many actions are driven
// over the three tests;
// CORVALET_SOAK_SEED (default fixed) picks the scripts. A failure prints the
// seed and the run, so it can be replayed.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "soak/printout_check.h"
#include "soak/script_generator.h"
#include "soak/soak_runner.h"

namespace corvalet::soak {
namespace {

std::uint64_t env_number(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

std::string describe(const platform::headless::Command& c) {
  using namespace platform::headless;
  if (const auto* k = std::get_if<KeyCommand>(&c))
    return "key " + std::to_string(k->stroke.character) + "/" + std::to_string(k->stroke.scan);
  if (const auto* m = std::get_if<ClickCommand>(&c))
    return "click " + std::to_string(m->x) + " " + std::to_string(m->y);
  if (std::holds_alternative<ButtonCommand>(c)) return "press or release";
  if (std::holds_alternative<CloseCommand>(c)) return "close";
  if (std::holds_alternative<MoveCommand>(c)) return "move";
  return "wait";
}

// A run may end early only on input that can end the program: Q or q, the
// close button, or a click or press (on a Quit cell).
bool can_end_program(const platform::headless::Command& c) {
  using namespace platform::headless;
  if (const auto* k = std::get_if<KeyCommand>(&c))
    return k->stroke.character == 'Q' || k->stroke.character == 'q';
  if (const auto* b = std::get_if<ButtonCommand>(&c)) return b->down;
  return std::holds_alternative<ClickCommand>(c) || std::holds_alternative<CloseCommand>(c);
}

// The music program gets "/Q /START:n" with n 1..13, or "/Q /STOP" followed
// by a start.
std::string music_fault(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l == "MUSIC /Q /STOP") {
      if (i + 1 == lines.size() || lines[i + 1].rfind("MUSIC /Q /START:", 0) != 0)
        return "a stop without a start after it at line " + std::to_string(i + 1);
      continue;
    }
    if (l.rfind("MUSIC /Q /START:", 0) != 0) return "an unexpected line: " + l;
    const int tune = std::atoi(l.c_str() + 16);
    if (tune < 1 || tune > 13 || std::to_string(tune) != l.substr(16))
      return "an unexpected tune: " + l;
  }
  return {};
}

bool kept_one = false;

struct Totals {
  std::size_t runs = 0;
  std::size_t actions = 0;
  std::size_t ended_by_input = 0;
  std::size_t used_up = 0;
};

// Keeps the script of a run that failed, for replaying it through the real
// program (CORVALET_SCRIPT) or under a debugger.
void keep_if_failed(const std::string& script, const std::string& name) {
  if (!::testing::Test::HasFailure() || kept_one) return;
  kept_one = true;
  const auto path = std::filesystem::current_path() / ("soak-failed-" + name + ".script");
  std::ofstream(path) << script;
  std::printf("the failing run's script is in %s\n", path.c_str());
}

void check_run(const RunFigures& f, Quits quits, bool mouse, const std::string& label,
               Totals& totals) {
  SCOPED_TRACE(label);
  ++totals.runs;
  totals.actions += f.actions_driven;
  ASSERT_EQ(f.exception, "") << "the program was left by an exception";
  EXPECT_EQ(f.desync, "");
  if (quits == Quits::Never) {
    EXPECT_EQ(f.exit_code, 3) << "a script without a way out must be used up";
  } else {
    EXPECT_TRUE(f.exit_code == 0 || f.exit_code == 3) << "exit code " << f.exit_code;
  }
  if (f.exit_code == 3) {
    ++totals.used_up;
    EXPECT_EQ(f.actions_driven, f.actions_in_script) << "the script ended with lines unread";
  } else if (f.exit_code == 0) {
    ++totals.ended_by_input;
    ASSERT_TRUE(f.last_action.has_value());
    // A press the mouse menus have not yet acted on is acted on where the
    // pointer is when they next look, which may be after a later key.
    const bool pending_press_on_quit =
        mouse && HitPoints::quits_somewhere(f.pointer_x, f.pointer_y);
    EXPECT_TRUE(can_end_program(*f.last_action) || pending_press_on_quit)
        << "the program ended after " << describe(*f.last_action);
  }
  EXPECT_EQ(music_fault(f.music), "");
}

void expect_flat(const RunFigures& f, const std::string& label) {
  SCOPED_TRACE(label);
  ASSERT_TRUE(f.windows_measured);
  // A few KiB of slack per thousand actions would still show a leak of a
  // few bytes per action over a long soak; the bounds are a fixed allowance
  // for buffers that reach their size late (a printout, a long help page).
  EXPECT_LE(f.late.heap_peak, f.early.heap_peak + 256 * 1024)
      << "the heap grew from " << f.early.heap_peak << " to " << f.late.heap_peak << " bytes";
  if (kResidentSetIsMeaningful) {
    EXPECT_LE(f.late.rss_peak_kib, f.early.rss_peak_kib + 4 * 1024)
        << "the resident set grew from " << f.early.rss_peak_kib << " to " << f.late.rss_peak_kib
        << " KiB";
  }
  EXPECT_LE(f.late.stack_at_wait, f.early.stack_at_wait)
      << "the stack at a wait for input went deeper later in the run";
  EXPECT_LE(f.late.stack_high, f.early.stack_high + 4096)
      << "the stack went deeper later in the run: " << f.early.stack_high << " then "
      << f.late.stack_high << " bytes";
}

void report(const char* mode, const RunFigures& f) {
  std::printf(
      "soak %-8s %7zu actions, %8zu waits for input; early/late: heap peak %zu/%zu KiB, "
      "peak RSS %ld/%ld KiB, stack at a wait %zu/%zu B, deepest stack %zu/%zu B\n",
      mode, f.actions_driven, f.polls, f.early.heap_peak / 1024, f.late.heap_peak / 1024,
      f.early.rss_peak_kib, f.late.rss_peak_kib, f.early.stack_at_wait, f.late.stack_at_wait,
      f.early.stack_high, f.late.stack_high);
}

// The soak is three tests, which ctest runs side by side: a long run in
// each input mode that may not end before its script does, whose early and
// late stretches are compared, and then short runs that may end the program,
// in turn in each mode, until the budget of actions is spent. The scripts
// are drawn from one generator in that order whichever test draws them, so
// the three together drive the same input as one run after the other.
struct Soak {
  std::uint64_t budget = env_number("CORVALET_SOAK_ACTIONS", 100000);
  std::uint64_t seed = env_number("CORVALET_SOAK_SEED", 1988);
  ScriptGenerator gen{seed};
  std::size_t long_run = std::max<std::size_t>(budget * 3 / 10, 12000);
  std::string keyboard_script = gen.script(long_run, Quits::Never);
  std::string mouse_script = gen.script(long_run, Quits::Never);
};

// The lines of a script that are handed to the program (not waits or snaps).
std::size_t actions_in(const std::string& script) {
  std::size_t actions = 0;
  for (const auto& c : platform::headless::parse_script(script).script)
    actions += detail::passive(c) ? 0 : 1;
  return actions;
}

// Every printout in the file is whole; returns how many there are.
std::size_t check_printouts_in(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const auto printed = check_printouts(text.str());
  EXPECT_EQ(printed.error, "");
  std::printf("%zu printouts, %zu bytes, all well formed: %s\n", printed.printouts,
              text.str().size(), printed.error.empty() ? "yes" : "no");
  for (const auto& [title, count] : printed.by_spread)
    std::printf("  %4zu x %s\n", count, title.c_str());
  ::testing::Test::RecordProperty("printouts", std::to_string(printed.printouts));
  return printed.printouts;
}

void long_run(bool mouse) {
  const Soak soak;
  ::testing::Test::RecordProperty("seed", std::to_string(soak.seed));
  testing::TempDir tmp;
  const std::string printouts = (tmp.path() / "printouts.txt").string();
  Totals totals;
  RunSetup setup;
  setup.mouse = mouse;
  setup.music = true;
  setup.printer = printouts;
  setup.clock_s = 1000000 + static_cast<std::int64_t>(soak.seed);
  const std::string& script = mouse ? soak.mouse_script : soak.keyboard_script;
  const auto f = drive(script, setup);
  const std::string name =
      std::string(mouse ? "mouse" : "keyboard") + "-long-" + std::to_string(soak.seed);
  check_run(f, Quits::Never, mouse, name, totals);
  expect_flat(f, name);
  keep_if_failed(script, name);
  report(mouse ? "mouse" : "keyboard", f);
  check_printouts_in(printouts);
  ::testing::Test::RecordProperty("actions", std::to_string(totals.actions));
}

TEST(Soak, ALongKeyboardRunStaysWellAndFlat) {
  long_run(false);
}

TEST(Soak, ALongMouseRunStaysWellAndFlat) {
  long_run(true);
}

// Without music but every fourth run, so that they stay quick.
TEST(Soak, ShortRunsInBothModesEndWellAndPrintWhole) {
  Soak soak;
  ::testing::Test::RecordProperty("seed", std::to_string(soak.seed));
  testing::TempDir tmp;
  const std::string printouts = (tmp.path() / "printouts.txt").string();
  Totals totals;
  // The long runs are used up whole, so their share of the budget is their
  // scripts' actions.
  const std::size_t long_actions = actions_in(soak.keyboard_script) + actions_in(soak.mouse_script);
  std::mt19937_64 lengths(soak.seed);
  for (int run = 0; long_actions + totals.actions < soak.budget; ++run) {
    RunSetup setup;
    setup.mouse = run % 2 == 1;
    setup.music = run % 4 == 0;
    setup.printer = printouts;
    setup.clock_s = 1000000 + run * 7919;
    const std::size_t lines = std::uniform_int_distribution<std::size_t>(300, 4000)(lengths);
    const std::string script = soak.gen.script(lines, Quits::Sometimes);
    const auto f = drive(script, setup);
    const std::string name = "short-" + std::to_string(run) + "-" + std::to_string(soak.seed) +
                             (setup.mouse ? "-mouse" : "-keyboard");
    check_run(f, Quits::Sometimes, setup.mouse, name, totals);
    keep_if_failed(script, name);
    if (::testing::Test::HasFatalFailure()) return;
  }
  std::printf(
      "soak: %zu actions in %zu short runs (%zu ended by Q, q, close or Quit, %zu used up)\n",
      totals.actions, totals.runs, totals.ended_by_input, totals.used_up);
  EXPECT_GT(check_printouts_in(printouts), 0u) << "no run printed anything";
  ::testing::Test::RecordProperty("actions", std::to_string(totals.actions));
}

}  // namespace
}  // namespace corvalet::soak
