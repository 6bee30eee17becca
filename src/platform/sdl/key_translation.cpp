// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/key_translation.h"

#include <array>
#include <utility>

namespace corvalet::platform::sdl {
namespace {

constexpr std::array<std::pair<SDL_Keycode, DesktopKey>, 16> kNamedKeys = {{
    {SDLK_ESCAPE, DesktopKey::Escape},
    {SDLK_RETURN, DesktopKey::Enter},
    {SDLK_KP_ENTER, DesktopKey::KeypadEnter},
    {SDLK_BACKSPACE, DesktopKey::Backspace},
    {SDLK_TAB, DesktopKey::Tab},
    {SDLK_UP, DesktopKey::Up},
    {SDLK_DOWN, DesktopKey::Down},
    {SDLK_LEFT, DesktopKey::Left},
    {SDLK_RIGHT, DesktopKey::Right},
    {SDLK_HOME, DesktopKey::Home},
    {SDLK_END, DesktopKey::End},
    {SDLK_PAGEUP, DesktopKey::PageUp},
    {SDLK_PAGEDOWN, DesktopKey::PageDown},
    {SDLK_INSERT, DesktopKey::Insert},
    {SDLK_DELETE, DesktopKey::Delete},
    {SDLK_LALT, DesktopKey::LeftAlt},
}};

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
  for (const auto& [sdl_key, desktop_key] : kNamedKeys) {
    if (sdl_key == key) out.key = desktop_key;
  }
  return out;
}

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
