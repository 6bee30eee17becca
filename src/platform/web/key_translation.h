// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Turns a browser's key events into the strokes a PC keyboard would have
// sent. The browser's names for keys become the desktop keyboard's events;
// the rules of which stroke a key or a typed character gives are the
// window's own (platform::DesktopKeyboard), so the page and the window agree.

#include <string_view>

#include "platform/backend.h"
#include "platform/desktop_keyboard.h"

namespace corvalet::platform::web {

// The parts of a KeyboardEvent that decide the stroke.
struct BrowserKey {
  std::string_view key;   // the character typed, or the key's name ("Enter", "ArrowUp")
  std::string_view code;  // the physical key ("KeyA", "Numpad7", "AltLeft")
  bool shift = false;
  bool ctrl = false;
  bool alt = false;        // either Alt key
  bool alt_graph = false;  // the layout's third level, which types characters
  bool repeat = false;
};

class KeyTranslator {
 public:
  void key_down(const BrowserKey& key, InputSink& sink);
  // Releasing left Alt delivers a character composed on the keypad.
  void key_up(const BrowserKey& key, InputSink& sink);
  // The page lost the keyboard: whatever was held is let go without a key-up.
  void focus_lost();

 private:
  DesktopKeyboard keyboard_;
  bool left_alt_down_ = false;
};

// The key as the keyboard rules name it; `left_alt` while left Alt is held.
DesktopKeyEvent desktop_key_event(const BrowserKey& key, bool left_alt);

}  // namespace corvalet::platform::web
