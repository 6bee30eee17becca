// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Random input scripts for the headless program: keys of every kind, typed
// text, clicks and pointer moves anywhere on the screen, bare presses and
// releases, waits, and now and then the window's close button. One seed gives
// one script, so a soak that fails can be replayed line for line.

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/spreads.h"
#include "spreads/mouse_cells.h"

namespace corvalet::soak {

// Whether a script may end the program before it is used up.
enum class Quits {
  Never,      // no Q or q, no close, no pointer on a Quit cell: the run must use the whole script
  Sometimes,  // any of those, rarely
};

// Points that land on something: every cell of the main menu and of each
// spread's position menu, grouped by what they hit. Clicks at random points
// alone would almost never reach the small cells.
class HitPoints {
 public:
  HitPoints() {
    for (int y = 0; y < 480; y += 2) {
      for (int x = 0; x < 640; x += 2) {
        const spreads::MainHit main = spreads::main_menu_hit(x, y);
        if (main.choice != spreads::kNothing) add(1000 + main.choice, x, y);
        int menu = 0;
        for (const auto& spread : catalogue::kSpreadTable) {
          ++menu;
          const int hit = spreads::position_menu_hit(spread, x, y);
          if (hit != 0) add(menu * 100 + hit, x, y);
        }
      }
    }
    for (auto& [id, points] : groups_) group_points_.push_back(std::move(points));
  }

  // A point on a random cell (every cell equally likely, then any point of it).
  template <class Rng>
  std::pair<int, int> pick(Rng& rng) const {
    const auto& group =
        group_points_[std::uniform_int_distribution<std::size_t>(0, group_points_.size() - 1)(rng)];
    return group[std::uniform_int_distribution<std::size_t>(0, group.size() - 1)(rng)];
  }

  // True where a click could end the program on some menu.
  static bool quits_somewhere(int x, int y) {
    if (spreads::main_menu_hit(x, y).choice == spreads::kQuit) return true;
    for (const auto& spread : catalogue::kSpreadTable)
      if (spreads::position_menu_hit(spread, x, y) == spreads::kBarQuit) return true;
    return false;
  }

 private:
  void add(int id, int x, int y) { groups_[id].emplace_back(x, y); }
  std::map<int, std::vector<std::pair<int, int>>> groups_;
  std::vector<std::vector<std::pair<int, int>>> group_points_;
};

class ScriptGenerator {
 public:
  explicit ScriptGenerator(std::uint64_t seed) : rng_(seed) {}

  // The opening key (it ends the notice page) and then `actions` random lines.
  std::string script(std::size_t actions, Quits quits) {
    std::string out = "key x\n";
    for (std::size_t i = 0; i < actions; ++i) {
      out += line(quits);
      out += '\n';
    }
    return out;
  }

  // One random line; `text` lines type several keys, which the runner counts
  // one by one.
  std::string line(Quits quits) {
    const int roll = percent();
    if (roll < 50) return "key " + key_name(quits);
    if (roll < 55) return "text " + typed_text(quits);
    if (roll < 80) {
      const auto [x, y] = point(quits);
      return "click " + std::to_string(x) + " " + std::to_string(y);
    }
    if (roll < 88) {
      const auto [x, y] = point(quits);
      return "move " + std::to_string(x) + " " + std::to_string(y);
    }
    if (roll < 92) return percent() < 50 ? "press" : "release";
    if (roll < 98) return "wait " + std::to_string(wait_ms());
    if (quits == Quits::Sometimes && percent() < 3) return "close";
    return "key " + key_name(quits);
  }

 private:
  int percent() { return std::uniform_int_distribution<int>(0, 99)(rng_); }
  int permille() { return std::uniform_int_distribution<int>(0, 999)(rng_); }
  template <class T>
  T pick(std::initializer_list<T> items) {
    return items.begin()[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng_)];
  }

  static bool quits_char(char c) { return c == 'q' || c == 'Q'; }

  std::string key_name(Quits quits) {
    const int roll = percent();
    std::string name;
    if (roll < 45) {
      // The keys the menus, the lookup and the readings act on, either case.
      const char c =
          pick({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'P', 'Z', 'W',
                'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'p', 'z', 'w'});
      name = std::string(1, c);
      if (percent() < 25) name = pick<std::string_view>({"esc", "enter"});
    } else if (roll < 60) {
      name =
          std::string(1, static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(rng_)));
      if (percent() < 30) name = "enter";
    } else if (roll < 80) {
      name = std::string(pick<std::string_view>(
          {"esc",  "enter", "backspace", "tab",  "space", "up",  "down", "left", "right",
           "home", "end",   "pgup",      "pgdn", "ins",   "del", "f1",   "f2",   "f3",
           "f4",   "f5",    "f6",        "f7",   "f8",    "f9",  "f10",  "f11",  "f12"}));
    } else {
      name = std::string(1, printable());
    }
    if (quits == Quits::Never && name.size() == 1 && quits_char(name[0])) return "x";
    if (quits == Quits::Sometimes && permille() < 3) return percent() < 50 ? "q" : "Q";
    return name;
  }

  char printable() { return static_cast<char>(std::uniform_int_distribution<int>(33, 126)(rng_)); }

  std::string typed_text(Quits quits) {
    const int length = std::uniform_int_distribution<int>(1, 8)(rng_);
    std::string text;
    for (int i = 0; i < length; ++i) {
      char c = percent() < 15 ? ' ' : printable();
      if (quits == Quits::Never && quits_char(c)) c = '.';
      text += c;
    }
    return text;
  }

  std::pair<int, int> point(Quits quits) {
    for (;;) {
      std::pair<int, int> p;
      if (percent() < 50) {
        p = hits_.pick(rng_);
      } else {
        p = {std::uniform_int_distribution<int>(0, 639)(rng_),
             std::uniform_int_distribution<int>(0, 479)(rng_)};
      }
      if (quits == Quits::Never && HitPoints::quits_somewhere(p.first, p.second)) continue;
      // Quit cells are a handful among dozens; keep them rare so runs last.
      if (quits == Quits::Sometimes && HitPoints::quits_somewhere(p.first, p.second) &&
          percent() >= 3)
        continue;
      return p;
    }
  }

  int wait_ms() {
    const int roll = percent();
    if (roll < 60) return std::uniform_int_distribution<int>(0, 50)(rng_);
    if (roll < 95) return std::uniform_int_distribution<int>(50, 1500)(rng_);
    return std::uniform_int_distribution<int>(1500, 10000)(rng_);
  }

  std::mt19937_64 rng_;
  HitPoints hits_{};
};

}  // namespace corvalet::soak
