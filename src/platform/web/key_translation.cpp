// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/web/key_translation.h"

#include <optional>

#include "platform/key_names.h"
#include "platform/utf8.h"

namespace corvalet::platform::web {
namespace {

// F1..F12 by name.
int function_number(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
  int n = 0;
  for (const char d : key.substr(1)) {
    if (d < '0' || d > '9') return 0;
    n = n * 10 + (d - '0');
  }
  return n >= 1 && n <= 12 ? n : 0;
}

std::optional<int> keypad_digit(std::string_view code) {
  constexpr std::string_view kPrefix = "Numpad";
  if (code.size() != kPrefix.size() + 1 || !code.starts_with(kPrefix)) return std::nullopt;
  const char d = code.back();
  if (d < '0' || d > '9') return std::nullopt;
  return d - '0';
}

// The letter a key stands for: the layout's, else the key's place on a US
// keyboard (a layout without Latin letters still has Ctrl and Alt letters).
std::optional<char> letter_of(const BrowserKey& key) {
  if (key.key.size() == 1) {
    const char c = key.key[0];
    if (c >= 'a' && c <= 'z') return c;
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  }
  if (key.code.size() == 4 && key.code.starts_with("Key")) {
    const char c = key.code[3];
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  }
  return std::nullopt;
}

// A key whose `key` is one character typed it; a name ("Enter", "Dead",
// "Shift") is longer than one code point.
bool types_text(std::string_view key) {
  return decode_utf8(key).size() == 1;
}

}  // namespace

DesktopKeyEvent desktop_key_event(const BrowserKey& key, bool left_alt) {
  DesktopKeyEvent event;
  // The browser names the keypad's keys by what Num Lock makes them: digits
  // when it is on, the cursor keys they stand for when it is off.
  event.modifiers = {.shift = key.shift,
                     .ctrl = key.ctrl && !key.alt_graph,
                     .left_alt = left_alt,
                     .num_lock = types_text(key.key)};
  event.repeat = key.repeat;
  // Keys told apart by their place first: keypad Enter means Enter, and the
  // keypad's 7 means Home without Num Lock.
  if (const auto placed = named_key(KeyNamer::PageCode, key.code)) {
    event.key = *placed;
  } else if (const auto digit = keypad_digit(key.code)) {
    event.key = DesktopKey::KeypadDigit;
    event.number = *digit;
  } else if (const auto named = named_key(KeyNamer::PageKey, key.key)) {
    event.key = *named;
  } else if (const int n = function_number(key.key)) {
    event.key = DesktopKey::Function;
    event.number = n;
  } else if (const auto letter = letter_of(key)) {
    event.key = DesktopKey::Letter;
    event.letter = *letter;
  }
  return event;
}

void KeyTranslator::key_down(const BrowserKey& key, InputSink& sink) {
  if (key.code == "AltLeft") left_alt_down_ = true;
  // AltGr reports Alt as well; it is the layout's third level, not Alt.
  const bool left_alt = left_alt_down_ && key.alt && !key.alt_graph;
  keyboard_.key_down(desktop_key_event(key, left_alt), sink);
  // A window gets the character typed as an event of its own after the key;
  // the browser gives both at once, in the same order. With Ctrl the browser
  // still names the character, which a PC keyboard would not type.
  const bool ctrl = key.ctrl && !key.alt_graph;
  if (types_text(key.key) && !ctrl) keyboard_.text(key.key, sink);
}

void KeyTranslator::key_up(const BrowserKey& key, InputSink& sink) {
  if (key.code != "AltLeft") return;
  left_alt_down_ = false;
  keyboard_.key_up(DesktopKey::LeftAlt, sink);
}

void KeyTranslator::focus_lost() {
  left_alt_down_ = false;
  keyboard_ = DesktopKeyboard{};
}

}  // namespace corvalet::platform::web
