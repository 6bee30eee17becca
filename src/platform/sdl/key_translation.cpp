// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/key_translation.h"

#include "platform/key_names.h"

namespace corvalet::platform::sdl {
namespace {

// Sorts an SDL key event into the kinds the keyboard rules know: the keypad by scancode first,
// then letters and function keys by keycode, and what is left by SDL's name for it. The translator
// hands the results and the typed text to one keyboard object. Of the Alt keys only the left
// counts as a modifier, as the right one is AltGr on many layouts.
KeyModifiers modifiers(Uint16 mod) {
  return KeyModifiers{(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_LALT) != 0,
                      (mod & KMOD_NUM) != 0};
}

}  // namespace

DesktopKeyEvent desktop_key_event(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& keysym = event.keysym;
  DesktopKeyEvent out;
  out.modifiers = modifiers(keysym.mod);
  out.repeat = event.repeat != 0;
  // The keypad by its place: with Num Lock off the desktop names its keys
  // after the cursor keys they then are.
  const SDL_Scancode code = keysym.scancode;
  // SDL numbers the keypad 1 to 9 in a row with 0 after the 9, so 0 needs its own test below.
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) {
    out.key = DesktopKey::KeypadDigit;
    out.number = code - SDL_SCANCODE_KP_1 + 1;
    return out;
  }
  if (code == SDL_SCANCODE_KP_0) {
    out.key = DesktopKey::KeypadDigit;
    return out;
  }
  if (code == SDL_SCANCODE_KP_PERIOD) {
    out.key = DesktopKey::KeypadPeriod;
    return out;
  }
  const SDL_Keycode key = keysym.sym;
  // SDL's letter keycodes are lower-case ASCII even with Shift held; Shift shows only in the
  // modifiers.
  if (key >= SDLK_a && key <= SDLK_z) {
    out.key = DesktopKey::Letter;
    out.letter = static_cast<char>(key);
    return out;
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    out.key = DesktopKey::Function;
    out.number = static_cast<int>(key - SDLK_F1) + 1;
    return out;
  }
  // A key whose name is not known leaves with the default kind.
  if (const auto named = named_key(KeyNamer::Window, SDL_GetKeyName(key))) out.key = *named;
  return out;
}

// Either Alt key serves here, unlike in the modifiers above.
bool is_fullscreen_toggle(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_F11) return true;
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.keysym.mod & KMOD_ALT) != 0;
}

void KeyTranslator::key_down(const SDL_KeyboardEvent& event, InputSink& sink) {
  keyboard_.key_down(desktop_key_event(event), sink);
}

void KeyTranslator::key_up(const SDL_KeyboardEvent& event, InputSink& sink) {
  keyboard_.key_up(desktop_key_event(event).key, sink);
}

void KeyTranslator::text(std::string_view utf8, InputSink& sink) {
  keyboard_.text(utf8, sink);
}

}  // namespace corvalet::platform::sdl
