// SPDX-License-Identifier: GPL-2.0-or-later
// A whole scripted session headless: all eleven spreads, every position
// revealed, every help page. Reported per screen change.

#include <benchmark/benchmark.h>

#include <sstream>

#include "catalogue/spreads.h"
#include "support/machine.h"

namespace corvalet {
namespace {

struct Session {
  std::string script;
  int screen_changes = 0;
};

Session make_session() {
  Session s;
  std::ostringstream out;
  out << "key x\n";
  ++s.screen_changes;
  for (const auto& spread : catalogue::kSpreadTable) {
    out << "key " << char(spread.key + 32) << "\n";  // spread start: animation and layout
    ++s.screen_changes;
    for (int i = 0; i < spread.position_count(); ++i) {
      out << "key " << char('a' + i) << "\nkey x\n";  // reveal, then back to the layout
      s.screen_changes += 2;
    }
    out << "key z\nkey x\nkey esc\n";  // help, back, main menu
    s.screen_changes += 3;
  }
  out << "key q\n";
  s.script = out.str();
  return s;
}

void whole_session(benchmark::State& state) {
  const Session session = make_session();
  for (auto _ : state) {
    testing::Machine machine({.music = false}, session.script);
    if (machine.run() != 0) state.SkipWithError("session did not end with Q");
  }
  state.counters["screen_changes"] = session.screen_changes;
  state.counters["per_screen_change_ns"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * session.screen_changes,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(whole_session)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvalet
