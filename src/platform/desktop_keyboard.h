// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a desktop keyboard's events become in the PC keyboard buffer. The
// window system's names for keys are turned into DesktopKeyEvent by each
// backend; the rules of which keystroke a key or a typed character gives are
// kept here, once for every backend.

#include <cstdint>
#include <string_view>

#include "platform/backend.h"

namespace corvalet::platform {

enum class DesktopKey : std::uint8_t {
  Other,   // types text, or has no place on a PC keyboard
  Letter,  // a key the layout labels a..z; the letter comes with the event
  Escape,
  Enter,
  KeypadEnter,
  Backspace,
  Tab,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  Function,     // F1..F12; the number comes with the event
  KeypadDigit,  // by position on the keypad, whatever Num Lock says
  KeypadPeriod,
  LeftAlt,
};

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  // Left Alt only: on many layouts the right one is AltGr, which types characters.
  bool left_alt = false;
  bool num_lock = false;
  friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

struct DesktopKeyEvent {
  DesktopKey key = DesktopKey::Other;
  char letter = 0;  // 'a'..'z' for Letter
  int number = 0;   // 1..12 for Function, 0..9 for KeypadDigit
  KeyModifiers modifiers{};
  bool repeat = false;  // held down, the desktop's auto-repeat
  friend bool operator==(const DesktopKeyEvent&, const DesktopKeyEvent&) = default;
};

class DesktopKeyboard {
 public:
  // Keys that type no text: Esc, Enter, cursor and function keys, Ctrl and Alt
  // combinations, and the keypad as cursor keys. Printable keys come through
  // text() instead, so shift state, layout, dead keys and compose are the
  // desktop's.
  void key_down(const DesktopKeyEvent& event, InputSink& sink);
  // Releasing left Alt delivers a character composed on the keypad.
  void key_up(DesktopKey key, InputSink& sink);
  // Characters the desktop typed, UTF-8.
  void text(std::string_view utf8, InputSink& sink);

 private:
  // The text that follows a key already delivered as an Alt or Ctrl
  // combination must not type its character as well.
  bool swallow_text_ = false;
  bool composing_ = false;
  int composed_code_ = 0;
};

}  // namespace corvalet::platform
