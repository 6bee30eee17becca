// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Turns SDL keyboard events into the desktop key events whose keystrokes the
// platform's keyboard rules decide.

#include <SDL.h>

#include <string_view>

#include "platform/backend.h"
#include "platform/desktop_keyboard.h"

namespace corvalet::platform::sdl {

class KeyTranslator {
 public:
  void key_down(const SDL_KeyboardEvent& event, InputSink& sink);
  void key_up(const SDL_KeyboardEvent& event, InputSink& sink);
  // SDL_TEXTINPUT: what the layout, a dead key or a compose sequence typed.
  void text(std::string_view utf8, InputSink& sink);

 private:
  DesktopKeyboard keyboard_{};
};

// The key as the keyboard rules name it.
DesktopKeyEvent desktop_key_event(const SDL_KeyboardEvent& event);

// F11 and Alt+Enter: the window's own full-screen switch, never passed to the
// program. The program's keyboard read passes over every form of F11 anyway.
bool is_fullscreen_toggle(const SDL_KeyboardEvent& event);

}  // namespace corvalet::platform::sdl
