// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/key_translation.h"

#include "platform/pc_keys.h"

namespace corvalet::platform::sdl {
namespace {

// Left Alt only: on many layouts the right one is AltGr, which types characters.
constexpr Uint16 kAltMask = KMOD_LALT;

std::optional<KeyStroke> named_key(SDL_Keycode key, Uint16 mod) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  switch (key) {
    case SDLK_ESCAPE:
      return KeyStroke{27, scan::kEsc};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyStroke{13, scan::kEnter};
    case SDLK_BACKSPACE:
      return KeyStroke{8, scan::kBackspace};
    case SDLK_TAB:
      return shift ? KeyStroke{0, scan::kTab} : KeyStroke{9, scan::kTab};
    case SDLK_UP:
      return KeyStroke{0, scan::kUp};
    case SDLK_DOWN:
      return KeyStroke{0, scan::kDown};
    case SDLK_LEFT:
      return KeyStroke{0, scan::kLeft};
    case SDLK_RIGHT:
      return KeyStroke{0, scan::kRight};
    case SDLK_HOME:
      return KeyStroke{0, scan::kHome};
    case SDLK_END:
      return KeyStroke{0, scan::kEnd};
    case SDLK_PAGEUP:
      return KeyStroke{0, scan::kPgUp};
    case SDLK_PAGEDOWN:
      return KeyStroke{0, scan::kPgDn};
    case SDLK_INSERT:
      return KeyStroke{0, scan::kIns};
    case SDLK_DELETE:
      return KeyStroke{0, scan::kDel};
    case SDLK_F11:
      return KeyStroke{0, scan::kF11};
    case SDLK_F12:
      return KeyStroke{0, scan::kF12};
    default:
      break;
  }
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    return KeyStroke{0, static_cast<std::uint8_t>(scan::kF1 + (key - SDLK_F1))};
  }
  return std::nullopt;
}

// With Num Lock off the keypad is a second set of cursor keys; with it on its
// digits arrive as text.
std::optional<KeyStroke> keypad_cursor_key(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_KP_8:
      return KeyStroke{0, scan::kUp};
    case SDL_SCANCODE_KP_2:
      return KeyStroke{0, scan::kDown};
    case SDL_SCANCODE_KP_4:
      return KeyStroke{0, scan::kLeft};
    case SDL_SCANCODE_KP_6:
      return KeyStroke{0, scan::kRight};
    case SDL_SCANCODE_KP_7:
      return KeyStroke{0, scan::kHome};
    case SDL_SCANCODE_KP_1:
      return KeyStroke{0, scan::kEnd};
    case SDL_SCANCODE_KP_9:
      return KeyStroke{0, scan::kPgUp};
    case SDL_SCANCODE_KP_3:
      return KeyStroke{0, scan::kPgDn};
    case SDL_SCANCODE_KP_0:
      return KeyStroke{0, scan::kIns};
    case SDL_SCANCODE_KP_PERIOD:
      return KeyStroke{0, scan::kDel};
    default:
      return std::nullopt;
  }
}

std::optional<int> keypad_digit(SDL_Scancode code) {
  if (code == SDL_SCANCODE_KP_0) return 0;
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return code - SDL_SCANCODE_KP_1 + 1;
  return std::nullopt;
}

std::uint8_t letter_scan(SDL_Keycode key) {
  const auto stroke = stroke_for_char(static_cast<char>(key));
  return stroke ? stroke->scan : 0;
}

}  // namespace

bool is_fullscreen_toggle(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.keysym.mod & KMOD_ALT) != 0;
}

void KeyTranslator::key_down(const SDL_KeyboardEvent& event, InputSink& sink) {
  swallow_text_ = false;
  const SDL_Keysym& keysym = event.keysym;
  const Uint16 mod = keysym.mod;

  if (keysym.sym == SDLK_LALT) {
    if (event.repeat == 0) {
      composing_ = true;
      composed_code_ = 0;
    }
    return;
  }
  if ((mod & kAltMask) != 0) {
    // Whatever the desktop types for an Alt combination, a PC would not.
    swallow_text_ = true;
    if (const auto digit = keypad_digit(keysym.scancode)) {
      if (composing_) composed_code_ = (composed_code_ * 10 + *digit) % 256;
      return;
    }
    // Any other key ends the keypad composition, as it does on a PC.
    composing_ = false;
    if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) {
      sink.key(KeyStroke{0, letter_scan(keysym.sym)});
      return;
    }
  }
  if ((mod & KMOD_CTRL) != 0 && keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) {
    sink.key(
        KeyStroke{static_cast<std::uint8_t>(keysym.sym - SDLK_a + 1), letter_scan(keysym.sym)});
    swallow_text_ = true;
    return;
  }
  if ((mod & KMOD_NUM) == 0) {
    if (const auto stroke = keypad_cursor_key(keysym.scancode)) {
      sink.key(*stroke);
      return;
    }
  }
  if (const auto stroke = named_key(keysym.sym, mod)) sink.key(*stroke);
}

void KeyTranslator::key_up(const SDL_KeyboardEvent& event, InputSink& sink) {
  if (event.keysym.sym != SDLK_LALT || !composing_) return;
  composing_ = false;
  if (composed_code_ != 0) sink.key(KeyStroke{static_cast<std::uint8_t>(composed_code_), 0});
  composed_code_ = 0;
}

void KeyTranslator::text(std::string_view utf8, InputSink& sink) {
  if (swallow_text_) {
    swallow_text_ = false;
    return;
  }
  // Only ASCII has a place on the PC keyboard; other characters are dropped
  // rather than guessed at.
  for (const char c : utf8) {
    if (const auto stroke = stroke_for_char(c)) sink.key(*stroke);
  }
}

}  // namespace corvalet::platform::sdl
