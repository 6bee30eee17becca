// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/web/key_translation.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/pc_keys.h"

namespace corvalet::platform::web {
namespace {

std::optional<KeyStroke> named_key(std::string_view key, bool shift) {
  static constexpr std::array<std::pair<std::string_view, KeyStroke>, 14> kNamed = {{
      {"Escape", {27, scan::kEsc}},
      {"Enter", {13, scan::kEnter}},
      {"Backspace", {8, scan::kBackspace}},
      {"ArrowUp", {0, scan::kUp}},
      {"ArrowDown", {0, scan::kDown}},
      {"ArrowLeft", {0, scan::kLeft}},
      {"ArrowRight", {0, scan::kRight}},
      {"Home", {0, scan::kHome}},
      {"End", {0, scan::kEnd}},
      {"PageUp", {0, scan::kPgUp}},
      {"PageDown", {0, scan::kPgDn}},
      {"Insert", {0, scan::kIns}},
      {"Delete", {0, scan::kDel}},
      {"F11", {0, scan::kF11}},
  }};
  if (key == "Tab") return shift ? KeyStroke{0, scan::kTab} : KeyStroke{9, scan::kTab};
  if (key == "F12") return KeyStroke{0, scan::kF12};
  for (const auto& [name, stroke] : kNamed) {
    if (name == key) return stroke;
  }
  // F1..F10; with Num Lock off the browser already names the keypad's keys
  // as the cursor keys they stand for.
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
    int n = 0;
    for (const char d : key.substr(1)) {
      if (d < '0' || d > '9') return std::nullopt;
      n = n * 10 + (d - '0');
    }
    if (n >= 1 && n <= 10) return KeyStroke{0, static_cast<std::uint8_t>(scan::kF1 + n - 1)};
  }
  return std::nullopt;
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

std::uint8_t letter_scan(char letter) {
  const auto stroke = stroke_for_char(letter);
  return stroke ? stroke->scan : 0;
}

// The one character a key typed, when it is one and it is ASCII; others are
// dropped rather than guessed at.
std::optional<KeyStroke> typed_character(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  return stroke_for_char(key[0]);
}

}  // namespace

void KeyTranslator::key_down(const BrowserKey& key, InputSink& sink) {
  if (key.code == "AltLeft") {
    if (!key.repeat) {
      left_alt_down_ = true;
      composing_ = true;
      composed_code_ = 0;
    }
    return;
  }
  if (left_alt_down_ && key.alt && !key.alt_graph) {
    if (const auto digit = keypad_digit(key.code)) {
      if (composing_) composed_code_ = (composed_code_ * 10 + *digit) % 256;
      return;
    }
    // Any other key ends the keypad composition, as it does on a PC.
    composing_ = false;
    if (const auto letter = letter_of(key)) {
      sink.key(KeyStroke{0, letter_scan(*letter)});
    } else if (const auto stroke = named_key(key.key, key.shift)) {
      sink.key(*stroke);
    }
    // Whatever else the browser types for an Alt combination, a PC would not.
    return;
  }
  if (key.ctrl && !key.alt_graph) {
    if (const auto letter = letter_of(key)) {
      sink.key(KeyStroke{static_cast<std::uint8_t>(*letter - 'a' + 1), letter_scan(*letter)});
      return;
    }
  }
  if (const auto stroke = named_key(key.key, key.shift)) {
    sink.key(*stroke);
    return;
  }
  if (key.ctrl && !key.alt_graph) return;
  if (const auto stroke = typed_character(key.key)) sink.key(*stroke);
}

void KeyTranslator::key_up(const BrowserKey& key, InputSink& sink) {
  if (key.code != "AltLeft") return;
  left_alt_down_ = false;
  if (!composing_) return;
  composing_ = false;
  if (composed_code_ != 0) sink.key(KeyStroke{static_cast<std::uint8_t>(composed_code_), 0});
  composed_code_ = 0;
}

void KeyTranslator::focus_lost() {
  left_alt_down_ = false;
  composing_ = false;
  composed_code_ = 0;
}

}  // namespace corvalet::platform::web
