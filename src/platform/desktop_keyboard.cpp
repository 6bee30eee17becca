// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/desktop_keyboard.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/pc_keys.h"
#include "platform/utf8.h"

namespace corvalet::platform {
namespace {

constexpr std::array<std::pair<DesktopKey, KeyStroke>, 15> kNamedKeys = {{
    {DesktopKey::Escape, {27, scan::kEsc}},
    {DesktopKey::Enter, {13, scan::kEnter}},
    {DesktopKey::KeypadEnter, {13, scan::kEnter}},
    {DesktopKey::Backspace, {8, scan::kBackspace}},
    {DesktopKey::Tab, {9, scan::kTab}},
    {DesktopKey::Up, {0, scan::kUp}},
    {DesktopKey::Down, {0, scan::kDown}},
    {DesktopKey::Left, {0, scan::kLeft}},
    {DesktopKey::Right, {0, scan::kRight}},
    {DesktopKey::Home, {0, scan::kHome}},
    {DesktopKey::End, {0, scan::kEnd}},
    {DesktopKey::PageUp, {0, scan::kPgUp}},
    {DesktopKey::PageDown, {0, scan::kPgDn}},
    {DesktopKey::Insert, {0, scan::kIns}},
    {DesktopKey::Delete, {0, scan::kDel}},
}};

std::optional<KeyStroke> named_key(const DesktopKeyEvent& event) {
  if (event.key == DesktopKey::Function) return stroke_for_function_key(event.number);
  if (event.key == DesktopKey::Tab && event.modifiers.shift) return KeyStroke{0, scan::kTab};
  for (const auto& [key, stroke] : kNamedKeys) {
    if (key == event.key) return stroke;
  }
  return std::nullopt;
}

// The keypad's second set of cursor keys, in digit order; the period is Del.
constexpr std::array<KeyStroke, 10> kKeypadCursorKeys = {{
    {0, scan::kIns},
    {0, scan::kEnd},
    {0, scan::kDown},
    {0, scan::kPgDn},
    {0, scan::kLeft},
    {},  // 5 is no cursor key
    {0, scan::kRight},
    {0, scan::kHome},
    {0, scan::kUp},
    {0, scan::kPgUp},
}};

// The keypad is a second set of cursor keys unless Num Lock is on, and Shift
// makes it one again, as desktops have it; its digits arrive as text.
std::optional<KeyStroke> keypad_cursor_key(const DesktopKeyEvent& event) {
  if (event.modifiers.num_lock && !event.modifiers.shift) return std::nullopt;
  if (event.key == DesktopKey::KeypadPeriod) return KeyStroke{0, scan::kDel};
  if (event.key != DesktopKey::KeypadDigit || event.number < 0 || event.number > 9)
    return std::nullopt;
  const KeyStroke stroke = kKeypadCursorKeys[static_cast<std::size_t>(event.number)];
  if (stroke.scan == 0) return std::nullopt;
  return stroke;
}

bool is_letter(const DesktopKeyEvent& event) {
  return event.key == DesktopKey::Letter && event.letter >= 'a' && event.letter <= 'z';
}

std::uint8_t letter_scan(char letter) {
  const auto stroke = stroke_for_char(letter);
  return stroke ? stroke->scan : 0;
}

}  // namespace

void DesktopKeyboard::key_down(const DesktopKeyEvent& event, InputSink& sink) {
  swallow_text_ = false;
  if (event.key == DesktopKey::LeftAlt) {
    if (!event.repeat) {
      composing_ = true;
      composed_code_ = 0;
    }
    return;
  }
  if (event.modifiers.left_alt) {
    // Whatever the desktop types for an Alt combination, a PC would not.
    swallow_text_ = true;
    if (event.key == DesktopKey::KeypadDigit) {
      if (composing_) composed_code_ = (composed_code_ * 10 + event.number) % 256;
      return;
    }
    // Any other key ends the keypad composition, as it does on a PC.
    composing_ = false;
    if (is_letter(event)) {
      sink.key(KeyStroke{0, letter_scan(event.letter)});
      return;
    }
  }
  if (event.modifiers.ctrl && is_letter(event)) {
    sink.key(
        KeyStroke{static_cast<std::uint8_t>(event.letter - 'a' + 1), letter_scan(event.letter)});
    swallow_text_ = true;
    return;
  }
  if (const auto stroke = keypad_cursor_key(event)) {
    sink.key(*stroke);
    // A desktop whose Shift turns the keypad to digits types one; the key
    // has already been delivered.
    swallow_text_ = true;
    return;
  }
  if (const auto stroke = named_key(event)) sink.key(*stroke);
}

void DesktopKeyboard::key_up(DesktopKey key, InputSink& sink) {
  if (key != DesktopKey::LeftAlt || !composing_) return;
  composing_ = false;
  if (composed_code_ != 0) sink.key(KeyStroke{static_cast<std::uint8_t>(composed_code_), 0});
  composed_code_ = 0;
}

void DesktopKeyboard::text(std::string_view utf8, InputSink& sink) {
  if (swallow_text_) {
    swallow_text_ = false;
    return;
  }
  for (const char32_t c : decode_utf8(utf8)) {
    if (const auto stroke = stroke_for_typed(c)) sink.key(*stroke);
  }
}

}  // namespace corvalet::platform
