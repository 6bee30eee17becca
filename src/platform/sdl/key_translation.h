// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Turns SDL keyboard events into the strokes a PC keyboard would have sent.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/backend.h"

namespace corvalet::platform::sdl {

class KeyTranslator {
 public:
  // Keys that type no text: Esc, Enter, cursor and function keys, Ctrl and Alt
  // combinations. Printable keys come through text() instead, so shift state
  // and keyboard layout are the desktop's.
  void key_down(const SDL_KeyboardEvent& event, InputSink& sink);
  // Releasing Alt delivers a character composed on the keypad.
  void key_up(const SDL_KeyboardEvent& event, InputSink& sink);
  void text(std::string_view utf8, InputSink& sink);

 private:
  // The text event that follows a key already delivered as an Alt or Ctrl
  // combination must not type its character as well.
  bool swallow_text_ = false;
  bool composing_ = false;
  int composed_code_ = 0;
};

// Alt+Enter: the window's own full-screen switch, never passed to the program.
bool is_fullscreen_toggle(const SDL_KeyboardEvent& event);

}  // namespace corvalet::platform::sdl
