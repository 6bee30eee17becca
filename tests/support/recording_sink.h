// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where a test has a backend or a keyboard hand its input: it keeps what it
// is handed, and says keys wait only when the test says so. With texts of
// strokes and key events for the messages of failed checks.

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/desktop_keyboard.h"

namespace corvalet::testing {

class RecordingSink final : public platform::InputSink {
 public:
  std::vector<platform::KeyStroke> keys;
  bool closed = false;
  bool keys_held = false;  // what keys_waiting() says

  void key(platform::KeyStroke stroke) override { keys.push_back(stroke); }
  void mouse_moved(int, int) override {}
  void mouse_button(bool) override {}
  void close_requested() override { closed = true; }
  bool keys_waiting() const override { return keys_held; }
};

inline std::string describe(const std::vector<platform::KeyStroke>& strokes) {
  std::string out;
  for (const auto& s : strokes)
    out += "{" + std::to_string(s.character) + "," + std::to_string(s.scan) + "} ";
  return out.empty() ? "nothing" : out;
}

inline std::string describe(const platform::DesktopKeyEvent& e) {
  const platform::KeyModifiers& m = e.modifiers;
  return "key " + std::to_string(static_cast<int>(e.key)) + " letter '" + std::string(1, e.letter) +
         "' number " + std::to_string(e.number) + (m.shift ? " shift" : "") +
         (m.ctrl ? " ctrl" : "") + (m.left_alt ? " left-alt" : "") + (m.num_lock ? " num" : "") +
         (e.repeat ? " repeat" : "");
}

}  // namespace corvalet::testing
